// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/chinese_locale.h"

#include <QLocale>
#include <QTranslator>

#include <langinfo.h>

#include <array>
#include <clocale>

namespace settlement::ui {

namespace {

// UTF-8 characters without any language's conventions: built into the C
// library, never missing.
constexpr const char* kUtf8Characters = "C.UTF-8";

struct MissingText {
    const char* context;
    const char* source;
    const char* chinese;
};
constexpr std::array<MissingText, 4> kMissingTexts{{
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File", "文件"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
}};

class MissingTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        for (const MissingText& text : kMissingTexts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.chinese);
        }
        return {};
    }
};

bool readsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}

} // namespace

void useChineseLocale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

std::string useUtf8Characters() {
    // The environment's locale as a whole fails when one of its categories
    // names a locale that is not installed; its character locale may still
    // be there on its own.
    if (!readsUtf8() && (std::setlocale(LC_CTYPE, "") == nullptr || !readsUtf8()))
        std::setlocale(LC_CTYPE, kUtf8Characters);
    return std::setlocale(LC_CTYPE, nullptr);
}

QTranslator* missingChineseTexts(QObject* parent) {
    return new MissingTexts(parent);
}

} // namespace settlement::ui
