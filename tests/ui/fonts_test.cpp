// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the forms on this system: each Windows face the forms name is
// mapped to an installed CJK face of the same style, and every text of both
// windows has glyphs in the face it is drawn with, so none shows as boxes.
#include "ui/common/fonts.h"
#include "ui/forms/input_window.h"
#include "ui/results/results_window.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace settlement::ui;

namespace {

// Characters of text that none of the faces of font's families has a glyph
// for (the window font takes Latin from one face and the rest from Song).
QString missingGlyphs(const QFont& font, const QString& text) {
    QList<QRawFont> faces;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({family});
        faces.append(QRawFont::fromFont(one));
    }
    QString missing;
    for (const char32_t ch : text.toUcs4()) {
        const bool drawn = std::any_of(faces.cbegin(), faces.cend(), [ch](const QRawFont& raw) {
            return raw.supportsCharacter(ch);
        });
        if (ch > U' ' && !drawn)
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

    // The small text of the forms is black and crisp: in the results list
    // most of the ink is darker than grey level 100 (smooth AR PL UMing Light
    // gave 5 %), and the larger faces of the total and its label keep their
    // smooth outlines.
    void smallTextIsDark() {
        if (!songBitmapsApply(formFont(kSongFamily, 9)))
            QSKIP("the Song face here has no bitmaps at the forms' size");
        ResultsWindow window;
        for (int row = 0; row < 20; ++row) {
            settlement::RowTexts texts;
            for (std::size_t column = 0; column < texts.size(); ++column)
                texts[column] = std::to_string(row) + ".8" + std::to_string(column) + "l1";
            window.insertRow(row, texts);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage picture = window.list()->viewport()->grab().toImage();
        int ink = 0;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int grey = qGray(picture.pixel(x, y));
                ink += grey < 200 ? 1 : 0;
                dark += grey < 100 ? 1 : 0;
            }
        }
        QVERIFY(ink > 0);
        QVERIFY2(dark * 100 >= ink * 40, qPrintable(QStringLiteral("%1 of %2").arg(dark).arg(ink)));
        QCOMPARE(window.totalBox()->font().styleStrategy(), QFont::PreferDefault);
        QCOMPARE(windowFont().styleStrategy(), QFont::NoAntialias);
        QCOMPARE(windowFont().families().value(0), kLatinFamily);
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
