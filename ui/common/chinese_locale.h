// SPDX-License-Identifier: GPL-3.0-or-later
// The program speaks Chinese whatever the system's locale is, and asks the C
// library for no Chinese locale, which a system need not have installed (the
// C library then refuses the whole of the environment's locale): Qt's own
// texts come from its translations (translations.h) and from
// missingChineseTexts, its formats from QLocale's default. The C library's
// locale only has to read characters as UTF-8: Qt's xcb platform hands each
// window title to Xlib in that character set for WM_NAME, and in plain ASCII
// the title would reach a task bar as raw bytes ("å\302\234°å…").
#pragma once

#include <string>

class QTranslator;
class QObject;

namespace settlement::ui {

// Makes Chinese (China) the default locale of Qt's dialogs and widgets.
void useChineseLocale();

// The character set of the C library's locale made UTF-8 where the
// environment's is not (no LANG, "C", a locale that is not installed, a
// legacy codeset): "C.UTF-8" then, which every Debian system has. Only
// LC_CTYPE changes; numbers are written without the C library. Call just
// after the QApplication is made, which applies the environment's locale
// (setlocale(LC_ALL, "")) and so undoes any choice made before it, and
// before the first window. Returns the LC_CTYPE in effect.
std::string useUtf8Characters();

// Qt 6's texts that qtbase_zh_CN lacks (the file dialog's "Folder", "File").
QTranslator* missingChineseTexts(QObject* parent);

} // namespace settlement::ui
