// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/chinese_locale.h"

#include <QByteArray>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace settlement::ui {

namespace {

const QByteArray kChinese = QByteArrayLiteral("zh_CN.UTF-8");

// The locale categories Qt takes numbers, dates and messages from.
constexpr std::array<const char*, 3> kCategories = {"LC_NUMERIC", "LC_TIME", "LC_MESSAGES"};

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

} // namespace

void useChineseLocale() {
    const QByteArray forced = qgetenv("LC_ALL");
    if (!forced.isEmpty())
        return;
    for (const char* category : kCategories) {
        QByteArray chosen = qgetenv(category);
        if (chosen.isEmpty())
            chosen = qgetenv("LANG");
        if (!chosen.startsWith("zh"))
            qputenv(category, kChinese);
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

QTranslator* missingChineseTexts(QObject* parent) {
    return new MissingTexts(parent);
}

} // namespace settlement::ui
