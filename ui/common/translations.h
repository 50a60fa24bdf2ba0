// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Chinese: file dialogs, standard buttons, the text boxes'
// context menus, like every other text of the program.
#pragma once

class QCoreApplication;

namespace settlement::ui {

// Loads Qt's zh_CN translations (Debian package qt6-translations-l10n) into
// the application; false when they are not installed, and Qt's texts stay
// English.
bool installChineseTranslations(QCoreApplication& app);

} // namespace settlement::ui
