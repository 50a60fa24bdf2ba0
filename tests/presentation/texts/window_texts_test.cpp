// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' words put together: captions, the file dialogs' filters, the
// messages about calculation files and the report's page texts.
#include "presentation/texts/window_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace settlement {
namespace {

// With no file name the caption is the program title alone; a name is added after " - ", and a
// modified file adds "*" at the very end in both cases.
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

// The project filters list three entries with JSON second; isJsonFilter is checked against each of
// the three and is true only for that one.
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
    // Both report names are one base name with the suffix constant appended.
    EXPECT_EQ(reportFileName(kPdfSuffix), "地基沉降量计算书.pdf");
    EXPECT_EQ(reportFileName(kOdtSuffix), "地基沉降量计算书.odt");
    // fieldLabel appends a full-width colon.
    EXPECT_EQ(fieldLabel("工程名称"), "工程名称：");
}

TEST(WindowTexts, MessagesAboutFiles) {
    EXPECT_EQ(unsavedQuestion("新的计算"), "“新的计算”已修改，是否保存修改？");
    // cannotSaveMessage puts the errno into Chinese words; the bool adds a second line saying the
    // original file is unchanged.
    EXPECT_EQ(cannotSaveMessage("a.settlement", ENOSPC, false),
              "无法保存“a.settlement”：磁盘空间不足。");
    EXPECT_EQ(cannotSaveMessage("a.settlement", ENOSPC, true),
              "无法保存“a.settlement”：磁盘空间不足。\n原来的文件没有改变。");
    // The expected open message is a fixed first line followed by describeInChinese of the same
    // error, so the test does not repeat that function's words.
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
    // tm_year counts from 1900 and tm_mon from 0, so 4 is May; the timestamp pads the minute to
    // two digits (5 gives "05").
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 4;
    time.tm_mday = 1;
    time.tm_hour = 9;
    time.tm_min = 5;
    EXPECT_EQ(reportTimestamp(time), "2026-05-01 09:05");
    EXPECT_EQ(pageFooter(1, 12), "第 1 页 共 12 页");
    // Only the title heading and the program-name paragraph are checked within the about text.
    EXPECT_NE(aboutText("1.2.0").find("<h3>地基沉降量计算——分层总和法</h3><p>settlement 1.2.0</p>"),
              std::string::npos);
}

// Alt and a letter reach one command of a menu bar: no two menus share one.
TEST(WindowTexts, MenuTitlesHaveTheirOwnLetters) {
    // The mnemonic is taken as the single char after the first '&'; set::insert gives false in
    // .second on a repeat, and the ASSERT stops the test at a title with no '&'.
    std::set<std::string> letters;
    for (const MenuWords& row : kMenuWords) {
        const auto amp = row.title.find('&');
        ASSERT_NE(amp, std::string_view::npos) << row.title;
        EXPECT_TRUE(letters.insert(std::string(row.title.substr(amp + 1, 1))).second) << row.title;
    }
}

TEST(WindowTexts, RunNotCompletedNamesTheRefusal) {
    // runNotCompletedText puts a fixed phrase and a full-width colon before the reason.
    EXPECT_EQ(runNotCompletedText("请检查数据"), "本次计算未完成：请检查数据");
}

// The user guide's sections: each <h3> heading with the text up to the next.
struct GuideSection {
    std::string heading;
    std::string text;
};

// A heading is the text between "<h3>" and "</h3>", and its text runs from its "</h3>" (which it
// includes) to the next "<h3>" or to the end. Anything before the first "<h3>" belongs to no
// section.
std::vector<GuideSection> guideSections() {
    const std::string guide(userGuide());
    std::vector<GuideSection> sections;
    std::size_t at = guide.find("<h3>");
    while (at != std::string::npos) {
        const std::size_t headingEnd = guide.find("</h3>", at);
        const std::size_t next = guide.find("<h3>", headingEnd);
        // The 4 skips "<h3>", and npos as a length takes the rest. For "<h3>A</h3>x<h3>…": at 0,
        // headingEnd 5, heading "A", text "</h3>x".
        sections.push_back(
            {guide.substr(at + 4, headingEnd - at - 4),
             guide.substr(headingEnd, next == std::string::npos ? next : next - headingEnd)});
        at = next;
    }
    return sections;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Section 0 is the contents; every later heading must hold an <a name="…"> anchor that the
// contents link to as href="#…". The 9 is the length of `<a name="`.
TEST(UserGuide, ContentsListLeadsToEverySection) {
    const std::vector<GuideSection> sections = guideSections();
    ASSERT_GE(sections.size(), 2U);
    EXPECT_EQ(sections.front().heading, "目录");
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const std::string& heading = sections[i].heading;
        const std::size_t name = heading.find("<a name=\"");
        ASSERT_NE(name, std::string::npos) << heading;
        const std::size_t nameEnd = heading.find('"', name + 9);
        const std::string anchor = heading.substr(name + 9, nameEnd - name - 9);
        EXPECT_TRUE(contains(sections.front().text, "href=\"#" + anchor + "\"")) << anchor;
    }
}

// The subjects a user asks about each have a section of their own, in the
// order a user meets them; the command line and the file format come last.
TEST(UserGuide, SectionsInTheOrderAUserMeetsThem) {
    // Row i gives the words that heading i + 1 must contain, one row per section after the
    // contents, so the counts must match exactly.
    const std::vector<std::vector<std::string_view>> wanted = {
        {"输入窗口", "文本框"},   {"计算结果"},           {"标出"},     {"规范法"},
        {"工程信息", "计算书"},   {"参考深度"},           {"计算文件"}, {"快捷键"},
        {"基础平面", "相邻荷载"}, {"基础平面", "计算书"}, {"土层表"},   {"承载力验算"},
        {"沉降与时间"},           {"命令行", "文件格式"},
    };
    const std::vector<GuideSection> sections = guideSections();
    ASSERT_EQ(sections.size(), wanted.size() + 1);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        for (std::string_view word : wanted[i])
            EXPECT_TRUE(contains(sections[i + 1].heading, word)) << sections[i + 1].heading;
    // Nothing of the command line or JSON before its own section.
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        EXPECT_FALSE(contains(sections[i].text, "settlement-cli")) << sections[i].heading;
        EXPECT_FALSE(contains(sections[i].text, "formatVersion")) << sections[i].heading;
    }
}

// What each section must tell: the code method's inputs, the report's
// formats, the reference depths.
TEST(UserGuide, SectionsTellWhatTheProgramDoes) {
    const std::vector<GuideSection> sections = guideSections();
    // Returns the text of the first section whose heading contains the word; when there is none it
    // records a failure and returns an empty string, so the checks that follow fail instead of
    // crashing.
    const auto section = [&sections](std::string_view heading) {
        for (const GuideSection& s : sections)
            if (contains(s.heading, heading))
                return s.text;
        ADD_FAILURE() << heading;
        return std::string();
    };
    for (std::string_view word :
         {"fak", "ψs", "zn", "Es", "基岩/坚硬土层（§5.3.8）", "查看”→“规范法"})
        EXPECT_TRUE(contains(section("规范法"), word)) << word;
    const std::string report = section("计算书");
    for (std::string_view word :
         {"工程信息…", "PDF", ".odt", "Word, .docx", "打印…", "20cm", "ψs", "土层资料深度不足"})
        EXPECT_TRUE(contains(report, word)) << word;
    EXPECT_TRUE(contains(section("输入窗口"), "“1。2”读作1.2"));
    for (std::string_view word : {"0.2σ<sub>c</sub>", "0.1σ<sub>c</sub>", "六、参考", "仅供参考"})
        EXPECT_TRUE(contains(section("参考深度"), word)) << word;
    // kClearedStatus must appear word for word in the input-window section.
    EXPECT_TRUE(contains(section("输入窗口"), kClearedStatus));
}

} // namespace
} // namespace settlement
