// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' words put together: captions, the file dialogs' filters, the
// messages about calculation files and the report's page texts.
#include "presentation/texts/window_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

namespace settlement {
namespace {

TEST(WindowTexts, InputCaptionNamesTheFileAndMarksChanges) {
    struct Case {
        std::string_view file;
        bool modified;
        std::string_view caption;
    };
    const Case cases[] = {
        {"", false, "地基沉降量计算——分层总和法"},
        {"", true, "地基沉降量计算——分层总和法*"},
        {"条基A.settlement", false, "地基沉降量计算——分层总和法 - 条基A.settlement"},
        {"条基A.settlement", true, "地基沉降量计算——分层总和法 - 条基A.settlement*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inputCaption(c.file, c.modified), c.caption) << c.file << ' ' << c.modified;
}

TEST(WindowTexts, FileDialogs) {
    EXPECT_EQ(projectFileFilters(),
              (std::vector<std::string>{"地基沉降量计算文件 (*.settlement)", "JSON 文件 (*.json)",
                                        "所有文件 (*)"}));
    EXPECT_EQ(pdfFileFilters(), (std::vector<std::string>{"PDF 文件 (*.pdf)", "所有文件 (*)"}));
    const std::vector<std::string> filters = projectFileFilters();
    EXPECT_FALSE(isJsonFilter(filters[0]));
    EXPECT_TRUE(isJsonFilter(filters[1]));
    EXPECT_FALSE(isJsonFilter(filters[2]));
    EXPECT_EQ(odtFileFilters(),
              (std::vector<std::string>{"OpenDocument 文本 (*.odt)", "所有文件 (*)"}));
    EXPECT_EQ(untitledFileName(), "新的计算.settlement");
    EXPECT_EQ(reportFileName(kPdfSuffix), "地基沉降量计算书.pdf");
    EXPECT_EQ(reportFileName(kOdtSuffix), "地基沉降量计算书.odt");
    EXPECT_EQ(fieldLabel("工程名称"), "工程名称：");
}

TEST(WindowTexts, MessagesAboutFiles) {
    EXPECT_EQ(unsavedQuestion("新的计算"), "“新的计算”已修改，是否保存修改？");
    EXPECT_EQ(cannotSaveMessage("a.settlement", ENOSPC, false),
              "无法保存“a.settlement”：磁盘空间不足。");
    EXPECT_EQ(cannotSaveMessage("a.settlement", ENOSPC, true),
              "无法保存“a.settlement”：磁盘空间不足。\n原来的文件没有改变。");
    InputFileError error;
    error.problem = InputFileProblem::NotAnObject;
    error.line = 1;
    error.column = 1;
    EXPECT_EQ(cannotOpenMessage("b.json", error),
              "无法打开“b.json”。\n" + describeInChinese(error));
    EXPECT_EQ(recentFileEntry(3, "b.json"), "3 b.json");
    EXPECT_EQ(reportExportedMessage("/home/a/b.pdf"), "计算书已导出到：\n/home/a/b.pdf");
}

TEST(WindowTexts, ReportPageTexts) {
    EXPECT_EQ(programName("1.2.0"), "settlement 1.2.0");
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 4;
    time.tm_mday = 1;
    time.tm_hour = 9;
    time.tm_min = 5;
    EXPECT_EQ(reportTimestamp(time), "2026-05-01 09:05");
    EXPECT_EQ(pageFooter(1, 12), "第 1 页 共 12 页");
    EXPECT_NE(aboutText("1.2.0").find("<h3>地基沉降量计算——分层总和法</h3><p>settlement 1.2.0</p>"),
              std::string::npos);
}

// Alt and a letter reach one command of a menu bar: no two menus share one.
TEST(WindowTexts, MenuTitlesHaveTheirOwnLetters) {
    std::set<std::string> letters;
    for (const MenuWords& row : kMenuWords) {
        const auto amp = row.title.find('&');
        ASSERT_NE(amp, std::string_view::npos) << row.title;
        EXPECT_TRUE(letters.insert(std::string(row.title.substr(amp + 1, 1))).second) << row.title;
    }
}

} // namespace
} // namespace settlement
