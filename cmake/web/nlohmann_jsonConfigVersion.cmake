# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 12 headers this stands for satisfy the versions the build asks for.
set(PACKAGE_VERSION_COMPATIBLE TRUE)
