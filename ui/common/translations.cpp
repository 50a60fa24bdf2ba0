// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/translations.h"

#include "ui/common/chinese_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace settlement::ui {

bool installChineseTranslations(QCoreApplication& app) {
    // Lives as long as the application, which keeps only a pointer to it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(missingChineseTexts(&app));
    return QCoreApplication::installTranslator(translator);
}

} // namespace settlement::ui
