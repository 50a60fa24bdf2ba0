// SPDX-License-Identifier: GPL-3.0-or-later
// settlement started as a user starts it: its command line, what it says
// without a display, and the calculation report written without a window.
#include "tests/child_process.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using settlement::testing::fileContents;
using settlement::testing::Process;

// Where the example calculation files live; the build supplies the macro, and the report cases
// read heavy-load.json and code-method.json from here.
const std::string kExamples = SETTLEMENT_EXAMPLES_DIR;
// No display at all, as on a server.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Every run goes through here, with empty standard input and the display variables of kNoDisplay.
// That way the program behaves as it would on a machine with no screen.
Process settlement(const std::vector<std::string>& args) {
    return settlement::testing::runProcess(SETTLEMENT_PATH, args, "", kNoDisplay);
}

// Gives each test a fresh temporary folder and deletes it afterwards, so report files from one
// test cannot satisfy another test's checks.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a writable
        // std::string passed through data().
        std::string pattern = (fs::temp_directory_path() / "settlement-app-XXXXXX").string();
        // If the folder cannot be made, the test stops here rather than writing into an unknown
        // place.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Checks the two informational options, the refusal to open windows, and a second file argument.
TEST(AppProcess, CommandLineWithoutADisplay) {
    const Process version = settlement({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "settlement 1.0.0\n");

    const Process help = settlement({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--report <OUT.pdf>"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("[FILE]"), std::string::npos) << help.out;

    // The windows need a display: one line, and exit status 1 rather than
    // Qt's abort.
    const Process windows = settlement({});
    EXPECT_EQ(windows.status, 1);
    EXPECT_EQ(windows.out, "");
    EXPECT_EQ(windows.err, "settlement: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                           "settlement-cli computes without windows\n");

    // Only one FILE is accepted, so two make the program exit with status 1.
    EXPECT_EQ(settlement({"a.settlement", "b.settlement"}).status, 1);
}

// Each case runs "--report OUT [FILE]". Status 0 means written, 2 means the calculation was
// refused, and 1 means the input file or the output folder failed.
TEST_F(Folder, ReportWithoutAWindow) {
    const std::string refused = path("refused.settlement");
    // A zero base length passes file reading but is refused by the calculation, giving exit status
    // 2.
    std::ofstream(refused) << R"({"baseLength": "0", "baseWidth": "2"})";
    const std::string bad = path("bad.settlement");
    // An array where load expects a string or a number fails while reading, giving exit status 1.
    std::ofstream(bad) << R"({"load": [640]})";
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        bool written;
        std::string err; // the start of standard error
    } cases[] = {
        {"the worked example", {"--report", path("worked.pdf")}, 0, true, ""},
        {"as a Word document", {"--report", path("worked.DOCX")}, 0, true, ""},
        {"as an OpenDocument text", {"--report", path("worked.odt")}, 0, true, ""},
        {"a file with a message",
         {"--report", path("heavy.pdf"), kExamples + "/heavy-load.json"},
         0,
         true,
         "错误: 请检查数据,超出孔隙比计算范围(0-400kPa)。部分数据可能有误。\n"},
        {"a refused calculation: nothing written",
         {"--report", path("refused.pdf"), refused},
         2,
         false,
         "错误: 请检查数据\n基础底面长 l(m)须大于0。\n"},
        {"a bad input file",
         {"--report", path("bad.pdf"), bad},
         1,
         false,
         "settlement: " + bad + ": line 1, column 10: load: expected a string or a number"},
        {"a folder that does not exist",
         {"--report", path("gone/report.pdf")},
         1,
         false,
         "settlement: 无法保存“report.pdf”：文件或文件夹不存在。\n"},
    };
    // Standard error is compared only up to the expected prefix, so trailing detail after the
    // checked text does not fail a case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Process process = settlement(c.args);
        EXPECT_EQ(process.status, c.status);
        EXPECT_EQ(process.out, "");
        EXPECT_EQ(process.err.substr(0, c.err.size()), c.err);
        // args[1] is always the output path, because every case starts with "--report".
        const std::string out = c.args[1];
        EXPECT_EQ(fs::exists(out), c.written);
        if (c.written) {
            // A PDF, or a ZIP archive for the editable copies.
            const bool pdf = out.ends_with(".pdf");
            // Checks the leading magic bytes: "%PDF-" for a PDF, and "PK" for the ZIP container of
            // .docx and .odt. The upper-case ".DOCX" case does not end in ".pdf", so it is checked
            // for PK too.
            EXPECT_EQ(fileContents(out).substr(0, pdf ? 5 : 2), pdf ? "%PDF-" : "PK");
        }
    }
}

// Section 七 must appear only when asked for with --code-method, or when the input file carries
// code-method data.
TEST_F(Folder, ReportWithTheCodeMethodWhenAskedOrGiven) {
    // The PDF's text, as a reader copies it out (poppler's pdftotext).
    const auto text = [this](const std::vector<std::string>& args) {
        // Every call writes the same path, so each call's text is read back before the next call
        // overwrites it.
        const std::string pdf = path("report.pdf");
        std::vector<std::string> all{"--report", pdf};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_EQ(settlement(all).status, 0);
        // pdftotext with "-" writes the extracted text to standard output, which is returned here
        // as the report's text.
        return settlement::testing::runProcess("/usr/bin/pdftotext", {pdf, "-"}, "", {}).out;
    };
    const std::string seven = "七、规范法";
    // The built-in example with no options has no code-method section.
    EXPECT_EQ(text({}).find(seven), std::string::npos);
    const std::string asked = text({"--code-method"});
    EXPECT_NE(asked.find(seven), std::string::npos);
    const std::string given = text({kExamples + "/code-method.json"});
    EXPECT_NE(given.find(seven), std::string::npos);
}

} // namespace
