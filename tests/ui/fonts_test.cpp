// The fonts of the forms on this system: each Windows face the forms name is
// mapped to an installed CJK face of the same style, and every text of both
// windows has glyphs in the face it is drawn with, so none shows as boxes.
#include "ui/fonts.h"
#include "ui/input_window.h"
#include "ui/results_window.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTreeWidget>

using namespace settlement::ui;

namespace {

// Characters of text that the face of font has no glyph for.
QString missingGlyphs(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t ch : text.toUcs4()) {
        if (ch > U' ' && !raw.supportsCharacter(ch))
            missing += QString::fromUcs4(&ch, 1);
    }
    return missing;
}

// Every text a window shows, with the font it is drawn in.
QList<std::pair<QString, QFont>> shownTexts(const QWidget& window) {
    QList<std::pair<QString, QFont>> texts = {{window.windowTitle(), window.font()}};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.append({label->text(), label->font()});
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts.append({button->text(), button->font()});
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        texts.append({frame->title(), frame->font()});
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        texts.append({box->text(), box->font()});
    for (const QTreeWidget* list : window.findChildren<QTreeWidget*>()) {
        for (int column = 0; column < list->columnCount(); ++column)
            texts.append({list->headerItem()->text(column), list->header()->font()});
    }
    return texts;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    void substitution_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("preferred");
        QTest::newRow("Kai") << kKaiFamily << QStringLiteral("AR PL UKai CN");
        QTest::newRow("Song") << kSongFamily << QStringLiteral("AR PL UMing CN");
        QTest::newRow("YouYuan") << kYouYuanFamily << QStringLiteral("WenQuanYi Zen Hei");
    }

    // The face drawn for a form's family is one of its substitutes, not
    // whatever the system falls back to for an unknown name.
    void substitution() {
        QFETCH(QString, family);
        QFETCH(QString, preferred);
        QCOMPARE(QFont::substitutes(family).value(0).toLower(), preferred.toLower());
        const QString drawn = QFontInfo(formFont(family, 12)).family();
        QVERIFY2(substitutesFor(family).contains(drawn, Qt::CaseInsensitive),
                 qPrintable(family + " -> " + drawn));
    }

    void everyTextHasGlyphs_data() {
        QTest::addColumn<bool>("results");
        QTest::newRow("input window") << false;
        QTest::newRow("results window") << true;
    }

    void everyTextHasGlyphs() {
        QFETCH(bool, results);
        InputWindow input;
        ResultsWindow output;
        const QWidget& window = results ? static_cast<QWidget&>(output) : input;
        for (const auto& [text, font] : shownTexts(window)) {
            const QString missing = missingGlyphs(font, text);
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("%1 in %2 (%3): no glyph for %4")
                                    .arg(text, font.family(), QFontInfo(font).family(), missing)));
        }
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
