// SPDX-License-Identifier: GPL-3.0-or-later
// The program's locale is Chinese, whatever the system's is: Qt's file
// dialogs give dates and sizes the Chinese way, and the few texts of Qt 6
// that its packaged Chinese translations lack are Chinese too.
#pragma once

class QTranslator;
class QObject;

namespace settlement::ui {

// Makes Chinese the locale of numbers, dates and messages for this process,
// unless the environment already chose a Chinese one (or LC_ALL forces
// another). Call before the QApplication is made: Qt reads the system's
// locale once.
void useChineseLocale();

// Qt 6's texts that qtbase_zh_CN lacks (the file dialog's "Folder", "File").
QTranslator* missingChineseTexts(QObject* parent);

} // namespace settlement::ui
