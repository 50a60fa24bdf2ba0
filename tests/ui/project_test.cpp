// SPDX-License-Identifier: GPL-3.0-or-later
// Calculation files in the windows: saving and opening every box as typed,
// the caption's mark, the question before unsaved changes are lost, bad
// files, saves that fail, recent files, dropped files, the menus and Qt's
// texts in Chinese.
#include "scripted_prompts.h"

#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"
#include "ui/common/fonts.h"
#include "ui/common/translations.h"
#include "ui/forms/input_window.h"
#include "ui/qt_front_end.h"
#include "ui/results/results_window.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

using settlement::ui::InputWindow;
using settlement::ui::ProjectPrompts;
using settlement::ui::QtFrontEnd;
using Unsaved = ProjectPrompts::Unsaved;
using namespace settlement::testing;

Q_DECLARE_METATYPE(ProjectPrompts::Unsaved)

namespace {

// The input window's title for a new calculation with nothing changed; the tests add " - " and the
// file name once a file is in use, and a trailing "*" while there are unsaved changes.
const QString kCaption = QStringLiteral("地基沉降量计算——分层总和法");

// Writes raw bytes straight to disk so a test can make files the window never saw, broken ones
// included. A failing QVERIFY here only returns from this helper; the test is still marked failed,
// but the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The scripted program, with boxes read and typed by number.
struct Program : ScriptedProgram {
    // Reads a box by its number, so the tests can check what the window now shows.
    QString box(int number) const { return input.boxText(number); }
    // Replaces a box's whole text with key events, as a user would type it: selectAll first, so
    // the keys overwrite rather than append. For an empty text keyClicks sends nothing, so the
    // Delete key is needed to clear the selection and leave the box blank.
    void type(int number, const QString& text) {
        input.box(number)->selectAll();
        QTest::keyClicks(input.box(number), text);
        if (text.isEmpty())
            QTest::keyClick(input.box(number), Qt::Key_Delete);
    }
};

} // namespace

// Each test slot builds its own Program, but every slot shares the one temporary folder, which
// QTemporaryDir removes when the test object goes away. A file name reused across data rows
// therefore keeps whatever an earlier row left in it.
class ProjectTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Puts a file name inside the shared temporary folder.
    QString path(const QString& name) const { return folder_.filePath(name); }

private Q_SLOTS:
    // Runs once before all slots. Test mode sends the standard locations this run writes to test
    // folders rather than the user's own. The folder check fails the whole run early if no
    // temporary folder could be made.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        settlement::ui::installFontSubstitutions();
        QVERIFY(folder_.isValid());
    }
    // Runs before every test slot, so each one starts with no stored settings. For example,
    // recentFiles depends on this to see exactly its own nine saves.
    void init() { QSettings().clear(); }

    // Every box comes back character for character, numbers or not.
    void saveAndOpenKeepEveryText_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // An empty text must come back empty, not be replaced by the startup value.
        QTest::newRow("a blank load") << kLoadBox << QString();
        QTest::newRow("a thickness with its unit") << thicknessBox(1) << QStringLiteral("3.2m");
        QTest::newRow("the full-width minus of the notes")
            << kWaterTableBox << QStringLiteral("－1");
        // 3000 digits and two CJK characters: length and non-ASCII text both must survive the file
        // unchanged.
        QTest::newRow("a long text")
            << unitWeightBox(3) << QString(3000, QLatin1Char('7')) + QStringLiteral("千牛");
        // Quotes and a backslash must be escaped in the JSON file and read back as typed.
        QTest::newRow("quotes and a backslash")
            << voidRatioBox(5, 400) << QStringLiteral("\"0.5\" \\ 0.4");
    }
    // Sets one box, saves under a new name, clears with 新建 and opens the file again. Comparing all
    // the boxes, not just this one, shows that opening also restored every other box to its
    // startup text.
    void saveAndOpenKeepEveryText() {
        QFETCH(int, box);
        QFETCH(QString, text);
        Program program;
        program.input.box(box)->setText(text);
        const QString file = path(QStringLiteral("round-trip.settlement"));
        program.script->filesToSave << file;
        program.input.saveAction()->trigger(); // a new calculation asks for a name
        QCOMPARE(program.script->saveDialogs, 1);
        QCOMPARE(program.input.windowTitle(),
                 kCaption + QStringLiteral(" - round-trip.settlement"));

        program.input.newAction()->trigger(); // nothing unsaved: no question
        QVERIFY(program.script->questions.isEmpty());
        // After 新建 the box shows its startup text again, so the later comparison really proves the
        // open brought the text back.
        QCOMPARE(program.box(box),
                 QString::fromStdString(settlement::startupTexts()[settlement::boxIndex(box)]));

        program.script->filesToOpen << file;
        program.input.openAction()->trigger();
        QCOMPARE(program.box(box), text);
        settlement::BoxTexts expected = settlement::startupTexts();
        expected[settlement::boxIndex(box)] = text.toStdString();
        QVERIFY(program.input.boxTexts() == expected);
        QCOMPARE(program.input.windowTitle(),
                 kCaption + QStringLiteral(" - round-trip.settlement"));
        QVERIFY(program.script->errors.isEmpty());
    }

    // The bearing check's texts of an opened file are written back when it
    // is saved; a new calculation has none.
    void saveKeepsTheBearingTexts() {
        // Only layers 2 and 3 get texts; layer 1 stays default. The round trip must keep that
        // empty first entry and the soft-layer list as they are.
        settlement::BearingTexts bearing;
        bearing.checked = true;
        bearing.fk = "1350kN";
        bearing.mky = "160";
        bearing.softLayers = std::vector<std::int64_t>{3};
        bearing.layers.resize(3);
        bearing.layers[1].soilClass = "clay";
        bearing.layers[1].fak = "180";
        bearing.layers[2].fak = "75";
        const QString opened = path(QStringLiteral("bearing.settlement"));
        // The file is written by the library, not the window. Any bearing texts that come back
        // must therefore have been read from the file and carried along.
        writeFile(opened, QByteArray::fromStdString(settlement::writeInputFile(
                              settlement::startupTexts(), {}, {}, std::nullopt, bearing)));
        Program program;
        program.script->filesToOpen << opened;
        program.input.openAction()->trigger();
        const QString saved = path(QStringLiteral("bearing-saved.settlement"));
        program.script->filesToSave << saved;
        // saveAs is called on the project directly; it returns whether the file was written, and
        // takes its name from the scripted dialog queue.
        QVERIFY(program.frontEnd.project().saveAs());
        QVERIFY(settlement::loadInputFile(saved.toStdString()).bearing == bearing);

        // Nothing is unsaved after the save, so no answer is queued. 新建 must then drop the bearing
        // texts it carried from the opened file, which the blank() check on the next save shows.
        program.input.newAction()->trigger();
        const QString fresh = path(QStringLiteral("no-bearing.settlement"));
        program.script->filesToSave << fresh;
        QVERIFY(program.frontEnd.project().saveAs());
        QVERIFY(settlement::loadInputFile(fresh.toStdString()).bearing.blank());
    }

    // A file of seven layers: the form shows layers 1 to 5, and an edit of
    // the form keeps layers 6 and 7 (and the seventh's name) when saved.
    void aFormEditKeepsTheLayersBelowTheFifth() {
        Program program;
        const QString file = path(QStringLiteral("seven.settlement"));
        // Five empty layer objects and then layers 6 and 7. Missing fields must read as empty
        // texts, not make the file invalid.
        writeFile(file, R"({"layers": [{}, {}, {}, {}, {}, {"thickness": "2", "unitWeight": "19"},
                                       {"thickness": "3", "name": "细砂"}]})");
        program.script->filesToOpen << file;
        program.input.openAction()->trigger();
        QVERIFY(program.script->errors.isEmpty());
        // A single edit makes the window unsaved. The save that follows reuses the opened file's
        // name, so no file name is queued for it.
        program.type(thicknessBox(1), QStringLiteral("3.2"));
        program.input.saveAction()->trigger();
        const settlement::InputFileResult read = settlement::loadInputFile(file.toStdString());
        QVERIFY(read.texts.has_value());
        // The rewritten file still has seven layers, even though the form shows only five.
        QCOMPARE(read.texts->layerCount(), 7);
        QVERIFY(read.texts->layers[0].thickness == "3.2");
        QVERIFY(read.texts->layers[5].unitWeight == "19");
        QVERIFY(read.texts->layers[6].thickness == "3");
        // Index 6 is the seventh layer; its name is kept in the project part of the file.
        QVERIFY(read.project.layerNames.at(6) == "细砂");
    }

    void captionMarksUnsavedChanges() {
        Program program;
        QCOMPARE(program.input.windowTitle(), kCaption);
        // Typing a new load adds the mark at once.
        program.type(kLoadBox, QStringLiteral("700"));
        QCOMPARE(program.input.windowTitle(), kCaption + QLatin1Char('*'));
        // Retyping the startup value removes the mark. The mark follows whether the texts differ
        // from those last saved or opened, not whether any edit happened.
        program.type(kLoadBox, QStringLiteral("640")); // back to what it was
        QCOMPARE(program.input.windowTitle(), kCaption);
        program.input.clearButton()->click(); // Clear is a change like any other
        QCOMPARE(program.input.windowTitle(), kCaption + QLatin1Char('*'));
        // A CJK file name must appear in the caption as given.
        program.script->filesToSave << path(QStringLiteral("条基A.settlement"));
        program.input.saveAction()->trigger();
        QCOMPARE(program.input.windowTitle(), kCaption + QStringLiteral(" - 条基A.settlement"));
        program.type(thicknessBox(2), QStringLiteral("6.5"));
        // After the save, a later edit puts the mark after the file name.
        QCOMPARE(program.input.windowTitle(), kCaption + QStringLiteral(" - 条基A.settlement*"));
    }

    // Settlement over time (per layer cv or k and drainage, the times and
    // degrees) goes through 打开 and 保存 unchanged; a change to it is unsaved,
    // and 新建 has none.
    void settlementOverTimeIsKeptThroughOpenAndSave() {
        settlement::ConsolidationTexts timed;
        // Blank fields, a drainage text with spaces around it and an empty time in the middle must
        // all come back exactly as written.
        timed.layers = {{"2.5", "", "top", "", ""}, {"", "0.02", " both ", "10", "0"}};
        timed.times = {"0.25", "", "1"};
        timed.degrees = {"0.9"};
        const QString opened = path(QStringLiteral("timed.settlement"));
        writeFile(opened, QByteArray::fromStdString(settlement::writeInputFile(
                              settlement::startupTexts(), {}, {}, std::nullopt, {}, timed)));
        Program program;
        program.script->filesToOpen << opened;
        program.input.openAction()->trigger();
        // The window reports the opened texts unchanged, with no trimming and no blanks dropped.
        QVERIFY(program.input.consolidationTexts() == timed);
        QCOMPARE(program.input.windowTitle(), kCaption + QStringLiteral(" - timed.settlement"));

        const QString saved = path(QStringLiteral("timed-again.settlement"));
        program.script->filesToSave << saved;
        // Save As asks for a new name even though the window already has a file.
        program.input.saveAsAction()->trigger();
        QVERIFY(settlement::loadInputFile(saved.toStdString()).consolidation == timed);

        settlement::ConsolidationTexts changed = timed;
        changed.times.push_back("5");
        // Setting these texts from code counts as a change like typing in a box does.
        program.input.setConsolidationTexts(changed);
        QCOMPARE(program.input.windowTitle(),
                 kCaption + QStringLiteral(" - timed-again.settlement*"));
        // 新建 will now ask first, so a Discard answer is queued for it.
        program.script->unsavedAnswers << Unsaved::Discard;
        program.input.newAction()->trigger();
        // After 新建 there are no settlement-over-time texts at all.
        QVERIFY(!program.input.consolidationTexts());
        QVERIFY(program.script->errors.isEmpty());
    }

    // Exit (both windows' buttons, the menu, the close box), 新建 and 打开
    // with unsaved changes ask first; each answer does what it says.
    void unsavedChangesAreAskedFor_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Unsaved>("answer");
        // Six commands times three answers gives 18 rows.
        for (const char* command : {"Exit", "退出 in the menu", "the close box",
                                    "Exit of the results window", "新建", "打开"}) {
            QTest::addRow("%s, 保存", command) << QString::fromUtf8(command) << Unsaved::Save;
            QTest::addRow("%s, 不保存", command) << QString::fromUtf8(command) << Unsaved::Discard;
            QTest::addRow("%s, 取消", command) << QString::fromUtf8(command) << Unsaved::Cancel;
        }
    }
    void unsavedChangesAreAskedFor() {
        QFETCH(QString, command);
        QFETCH(Unsaved, answer);
        // Holds a load of 900, so the 打开 rows can see which file ended up open.
        const QString other = path(QStringLiteral("other.settlement"));
        settlement::BoxTexts otherTexts = settlement::startupTexts();
        otherTexts[settlement::boxIndex(kLoadBox)] = "900";
        writeFile(other, QByteArray::fromStdString(settlement::writeInputFile(otherTexts)));
        const QString saved = path(QStringLiteral("answered.settlement"));
        // The folder is shared across rows, so the file an earlier Save row wrote must be removed
        // first. Otherwise the exists check below would pass for Discard and Cancel too.
        QFile::remove(saved);

        Program program;
        QSignalSpy exit(&program.frontEnd, &QtFrontEnd::exitRequested);
        // Typing 750 makes the calculation unsaved, so every command must ask first.
        program.type(kLoadBox, QStringLiteral("750"));
        // All three queues are filled for every row; each command uses only what it needs, such as
        // a name for Save or a file for 打开.
        program.script->unsavedAnswers << answer;
        program.script->filesToSave << saved;
        program.script->filesToOpen << other;
        if (command == QStringLiteral("Exit")) {
            program.input.exitButton()->click();
        } else if (command == QStringLiteral("退出 in the menu")) {
            program.input.exitAction()->trigger();
        } else if (command == QStringLiteral("the close box")) {
            program.input.close();
        } else if (command == QStringLiteral("Exit of the results window")) {
            // The results window only exists after a computation; its Exit button must ask the
            // same question.
            program.input.computeButton()->click();
            program.frontEnd.resultsWindow()->exitButton()->click();
        } else if (command == QStringLiteral("新建")) {
            program.input.newAction()->trigger();
        } else {
            program.input.openAction()->trigger();
        }

        // Exactly one question is asked, naming 新的计算, whatever the answer turns out to be.
        QCOMPARE(program.script->questions, QStringList{QStringLiteral("新的计算")});
        const bool goesOn = answer != Unsaved::Cancel;
        // A file is written only for Save. Discard and Cancel leave nothing on disk.
        QCOMPARE(QFile::exists(saved), answer == Unsaved::Save);
        if (answer == Unsaved::Save)
            QVERIFY(fileText(saved).contains(QStringLiteral("\"750\"")));
        // The four exit commands are told apart from 新建 and 打开 by their row text.
        const bool exits = command.contains(QStringLiteral("Exit")) ||
                           command.contains(QStringLiteral("退出")) ||
                           command.contains(QStringLiteral("close"));
        // exitRequested fires once for an exit that goes on, and never after Cancel or for 新建 and
        // 打开.
        QCOMPARE(exit.count(), exits && goesOn ? 1 : 0);
        // Cancel keeps 750. Save or Discard followed by 新建 shows the startup 640, and followed by
        // 打开 shows the file's 900. After an exit the window still exists here, because the test
        // only watches the signal.
        QString load = QStringLiteral("750"); // kept, or saved and still shown
        if (goesOn && command == QStringLiteral("新建"))
            load = QStringLiteral("640");
        if (goesOn && command == QStringLiteral("打开"))
            load = QStringLiteral("900");
        QCOMPARE(program.box(kLoadBox), load);
        QVERIFY(program.script->errors.isEmpty());
    }

    // A file that cannot be used: one message saying what and where, and no
    // box changes.
    void badFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QByteArray good =
            QByteArray::fromStdString(settlement::writeInputFile(settlement::startupTexts()));
        // Half of a valid file ends inside the JSON, so the text cannot be parsed.
        QTest::newRow("cut off") << good.left(good.size() / 2)
                                 << QStringLiteral("不是有效的JSON格式");
        // Column 10 is the "[" in {"load": [640]}: one for the brace, seven for "load" with its
        // quotes, one for the colon and one for the space.
        QTest::newRow("a load that is an array")
            << QByteArray(R"({"load": [640]})")
            << QStringLiteral("第1行第10列：荷载(kN)：应为字符串或数字");
        QTest::newRow("a newer format")
            << QByteArray(R"({"formatVersion": 7})") << QStringLiteral("文件格式版本为7");
        // Column 12 is the second of the two bytes that follow the opening quote at column 10.
        // Together they are not valid UTF-8.
        QTest::newRow("not UTF-8 but GBK")
            << QByteArray("{\"load\": \"\xC8\xFD\"}") << QStringLiteral("第1行第12列");
        // The extra content is only whitespace after a valid file, so the size alone makes it
        // fail.
        QTest::newRow("more than 1 MiB")
            << good + QByteArray(1024 * 1024, ' ') << QStringLiteral("文件大于1024 KiB");
    }
    void badFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString file = path(QStringLiteral("bad.settlement"));
        writeFile(file, bytes);
        Program program;
        // The typed change makes 打开 ask first; the queued Discard lets the open go ahead.
        program.type(kLoadBox, QStringLiteral("777"));
        const settlement::BoxTexts before = program.input.boxTexts();
        program.script->unsavedAnswers << Unsaved::Discard;
        program.script->filesToOpen << file;
        program.input.openAction()->trigger();
        QCOMPARE(program.script->errors.size(), 1);
        // The message names the file by its name only, not its full path.
        QVERIFY2(program.script->errors[0].startsWith(QStringLiteral("无法打开“bad.settlement”。")),
                 qPrintable(program.script->errors[0]));
        QVERIFY2(program.script->errors[0].contains(says),
                 qPrintable(program.script->errors[0] + QStringLiteral(" / ") + says));
        // Even though Discard was answered, the failed open keeps the typed texts, and the
        // caption's mark shows they are still unsaved.
        QVERIFY(program.input.boxTexts() == before);
        QCOMPARE(program.input.windowTitle(), kCaption + QLatin1Char('*'));
    }

    // The disk fills up during the save: the user is told, the file on disk
    // is the one saved before, and the boxes keep their texts.
    void aFailedSaveKeepsTheOldFileAndTheBoxes() {
        Program program;
        const QString file = path(QStringLiteral("full-disk.settlement"));
        program.script->filesToSave << file;
        // A first, successful save gives the old file to compare against later.
        QVERIFY(program.frontEnd.project().saveAs());
        const QString before = fileText(file);
        program.type(kLoadBox, QStringLiteral("820"));
        // Any write of more than 100 bytes stores only 100 of them, and any write of 100 or fewer
        // fails with ENOSPC. The save therefore fails partway through, or at once.
        program.frontEnd.project().setWriteFunction(
            [](int descriptor, const void* bytes, std::size_t size) -> ssize_t {
                if (size > 100)
                    return ::write(descriptor, bytes, 100);
                errno = ENOSPC;
                return -1;
            });
        program.input.saveAction()->trigger();
        QCOMPARE(program.script->errors,
                 QStringList{QStringLiteral("无法保存“full-disk.settlement”：磁盘空间不足。\n"
                                            "原来的文件没有改变。")});
        // The file on disk still has the first save's text, so the failed save never wrote over
        // it.
        QCOMPARE(fileText(file), before);
        QCOMPARE(program.box(kLoadBox), QStringLiteral("820"));
        QCOMPARE(program.input.windowTitle(),
                 kCaption + QStringLiteral(" - full-disk.settlement*"));
        // No partly written file or other file starting with full-disk is left in the folder.
        QCOMPARE(QDir(folder_.path()).entryList({QStringLiteral("full-disk*")}, QDir::Files),
                 QStringList{QStringLiteral("full-disk.settlement")});
    }

    void aVanishedFolderIsNamed() {
        Program program;
        // The folder "gone" does not exist in the temporary folder.
        program.script->filesToSave << path(QStringLiteral("gone/a.settlement"));
        // saveAs returns false when the write fails.
        QVERIFY(!program.frontEnd.project().saveAs());
        QCOMPARE(program.script->errors,
                 QStringList{QStringLiteral("无法保存“a.settlement”：文件或文件夹不存在。")});
        // The caption takes no name from a save that failed.
        QCOMPARE(program.input.windowTitle(), kCaption);
    }

    // Up to eight, the newest first, kept between runs; an entry opens its file.
    void recentFiles() {
        {
            // This program is destroyed at the end of the block. The second program can therefore
            // only get the list from the stored settings.
            Program program;
            for (int i = 1; i <= 9; ++i) {
                program.script->filesToSave << path(QStringLiteral("r%1.settlement").arg(i));
                // Each save gets a different load: r1 holds 601, up to r9 holding 609.
                program.type(kLoadBox, QString::number(600 + i));
                QVERIFY(program.frontEnd.project().saveAs());
            }
        }
        Program later;
        const QList<QAction*> entries = later.input.recentFilesMenu()->actions();
        QCOMPARE(entries.size(), 8);
        // Nine saves keep eight entries, numbered with mnemonics &1 to &8. The newest, r9, comes
        // first and the oldest, r1, is dropped.
        QCOMPARE(entries.first()->text(), QStringLiteral("&1 r9.settlement"));
        QCOMPARE(entries.last()->text(), QStringLiteral("&8 r2.settlement"));
        // The third entry is r7, so the load becomes 600 + 7 = 607.
        entries[2]->trigger();
        QCOMPARE(later.box(kLoadBox), QStringLiteral("607"));
        QCOMPARE(later.input.windowTitle(), kCaption + QStringLiteral(" - r7.settlement"));
    }

    void aDroppedFileOpens() {
        const QString file = path(QStringLiteral("dropped.settlement"));
        settlement::BoxTexts texts = settlement::startupTexts();
        texts[settlement::boxIndex(kBaseWidthBox)] = "3";
        writeFile(file, QByteArray::fromStdString(settlement::writeInputFile(texts)));
        Program program;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The drag-enter event must be accepted, or a real drag would never get to the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&program.input, &enter);
        QVERIFY(enter.isAccepted());
        // Nothing is unsaved, so the drop opens the file without asking first.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&program.input, &drop);
        QCOMPARE(program.box(kBaseWidthBox), QStringLiteral("3"));
    }

    void resultsWindowSavesTheCalculationToo() {
        Program program;
        // Computing opens the results window; its Save As saves the same calculation as the input
        // window.
        program.input.computeButton()->click();
        const QString file = path(QStringLiteral("from-results.settlement"));
        program.script->filesToSave << file;
        program.frontEnd.resultsWindow()->saveAsAction()->trigger();
        // The startup load 640 is in the file, and the input window's caption takes the new name.
        QVERIFY(fileText(file).contains(QStringLiteral("\"640\"")));
        QCOMPARE(program.input.windowTitle(),
                 kCaption + QStringLiteral(" - from-results.settlement"));
    }

    // Every command in the menus, with its mnemonic and the usual shortcut.
    void menus_data() {
        QTest::addColumn<bool>("results");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // The name column is the action's object name, which findChild looks up below.
        QTest::newRow("新建") << false << "newFile"
                              << "新建(&N)" << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("打开") << false << "openFile"
                              << "打开(&O)…" << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::newRow("保存") << false << "saveFile"
                              << "保存(&S)" << QKeySequence(QStringLiteral("Ctrl+S"));
        QTest::newRow("另存为") << false << "saveFileAs"
                                << "另存为(&A)…" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        QTest::newRow("退出") << false << "exit"
                              << "退出(&X)" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("撤销清除") << false << "undoClear"
                                  << "撤销清除(&U)" << QKeySequence(QStringLiteral("Ctrl+Z"));
        QTest::newRow("使用说明") << false << "help"
                                  << "使用说明(&U)" << QKeySequence(QStringLiteral("F1"));
        // An empty QKeySequence means the action has no shortcut.
        QTest::newRow("关于") << false << "about"
                              << "关于(&A)" << QKeySequence();
        QTest::newRow("results 另存为")
            << true << "saveFileAs"
            << "另存为(&A)…" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        QTest::newRow("results 复制") << true << "copy"
                                      << "复制(&C)" << QKeySequence(QStringLiteral("Ctrl+C"));
        QTest::newRow("results 全选") << true << "selectAll"
                                      << "全选(&A)" << QKeySequence(QStringLiteral("Ctrl+A"));
        QTest::newRow("results 应力分布图") << true << "stressDiagram"
                                            << "应力分布图(&D)" << QKeySequence();
    }
    void menus() {
        QFETCH(bool, results);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        Program program;
        QWidget* window = &program.input;
        // The results window exists only after a computation, so its actions are looked up after
        // the click.
        if (results) {
            program.input.computeButton()->click();
            window = program.frontEnd.resultsWindow();
        }
        auto* action = window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void qtTextsAreChinese() {
        // Returns whether the translations could be installed on the running application.
        QVERIFY(settlement::ui::installChineseTranslations(*QCoreApplication::instance()));
        // Checks a text that Qt itself supplies rather than one of the program's own.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The included .moc file is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ProjectTest)
#include "project_test.moc"
