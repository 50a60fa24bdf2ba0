// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that it is either wholly the new text or still wholly the
// old one: the text goes to a temporary file in the same folder, is flushed to
// the disk, and only then takes the file's name. A full disk, a folder that
// cannot be written or that has vanished leave the old file as it was.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace settlement {

// Writes up to `size` bytes to the open file descriptor, like ::write: the
// number written, or -1 with errno set. Tests put a failing one in its place.
using WriteFunction = std::function<ssize_t(int descriptor, const void* bytes, std::size_t size)>;

// Replaces the file at path with bytes. Returns 0, or the errno of the step
// that failed; then the file at path is unchanged and no temporary file is
// left behind. A symbolic link is followed: the file it points to is replaced.
int writeFileAtomically(const std::string& path, std::string_view bytes,
                        const WriteFunction& write = {});

} // namespace settlement
