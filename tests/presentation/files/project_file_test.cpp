// SPDX-License-Identifier: GPL-3.0-or-later
// The input files the windows save and open as calculation files: what is
// written comes back character for character, the format version is kept and
// checked, bad files are refused with what and where (in English and Chinese),
// and writing is atomic.
#include "presentation/files/atomic_file.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace settlement {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Reads the whole file in binary mode, so bytes come back exactly as written, with no newline
// translation.
std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before any
    // later read.
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of its own for each test, removed afterwards.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settlement-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and creates a directory only this test uses. On
        // failure the assertion stops SetUp, and the test body never runs.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Removes the folder and everything in it, including the symbolic link made by the permissions
    // test.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// Each odd text below probes one way a round trip could alter the typed text: blanks, units,
// full-width characters, length, JSON escapes, padding and trailing zeros.
TEST(ProjectFile, EveryBoxComesBackAsTyped) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(kLoadBox)] = "";            // blank
    boxes[boxIndex(thicknessBox(1))] = "3.2m"; // a unit typed after the number
    boxes[boxIndex(kWaterTableBox)] = "－1";   // the full-width minus of the notes
    boxes[boxIndex(unitWeightBox(2))] = std::string(5000, '9') + "汉字"; // long text
    boxes[boxIndex(voidRatioBox(5, 400))] = "\"quoted\" \\ back\tslash"; // JSON's own characters
    boxes[boxIndex(kBaseWidthBox)] = " 2 ";                              // blanks kept
    boxes[boxIndex(voidRatioBox(1, 200))] = "0.9050";                    // trailing zero kept
    // writeInputFile returns the file's text as a string, and readInputFile parses that text
    // directly, so no disk is involved.
    const std::string file = writeInputFile(boxes);
    const InputFileResult read = readInputFile(file);
    // On failure, describe prints the English reason, so a broken round trip shows why it was
    // refused.
    ASSERT_TRUE(read.boxes) << describe(read.error);
    // The whole set of boxes is compared, so any single changed character fails the test.
    EXPECT_EQ(*read.boxes, boxes);
    // Every box as a string under the current format version, first.
    EXPECT_EQ(file.rfind("{\n  \"formatVersion\": 1,\n  \"load\": \"\",", 0), 0u) << file;
}

TEST(ProjectFile, ProjectInformationComesBackAsTypedUnderVersionTwo) {
    const BoxTexts boxes = startupTexts();
    ProjectInfo project;
    project.name = "某住宅楼 \"A\" 栋";
    project.number = "２０２６－０１"; // full-width, as typed
    project.footing = "J-1 独立基础";
    project.calculatedBy = "张三";
    project.checkedBy = "李四";
    project.approvedBy = "王五";
    project.allowableSettlement = "200";
    project.basis = "GB 50007-2011";
    project.layerNames = {"粉质黏土", "", "细砂", "", ""};
    const std::string file = writeInputFile(boxes, project);
    // Supplying project information raises the written version from 1 to 2.
    EXPECT_EQ(file.rfind("{\n  \"formatVersion\": 2,", 0), 0u) << file;
    EXPECT_NE(file.find("\"project\": {\n    \"name\": "), std::string::npos) << file;
    const InputFileResult read = readInputFile(file);
    ASSERT_TRUE(read.boxes) << describe(read.error);
    EXPECT_EQ(*read.boxes, boxes);
    EXPECT_EQ(read.project, project);

    // Without project information the file stays as older programs read it.
    const std::string plain = writeInputFile(boxes, ProjectInfo{});
    // An empty ProjectInfo writes version 1, and no "project" key appears anywhere in the text.
    EXPECT_EQ(plain.rfind("{\n  \"formatVersion\": 1,", 0), 0u);
    EXPECT_EQ(plain.find("project"), std::string::npos);
    EXPECT_TRUE(readInputFile(plain).project.empty());

    // Any accepted version may carry it; a number is taken as written.
    const InputFileResult old =
        readInputFile(R"({"load": 640, "project": {"name": "X", "allowableSettlement": 150.0}})");
    ASSERT_TRUE(old.boxes);
    EXPECT_EQ(old.project.name, "X");
    // A JSON number is kept as its source text, so 150.0 stays "150.0" and is not reformatted to
    // 150.
    EXPECT_EQ(old.project.allowableSettlement, "150.0");
    // The layers' names may be fewer than five.
    const InputFileResult named =
        readInputFile(R"({"load": 640, "project": {"layerNames": ["粉土", "黏土"]}})");
    ASSERT_TRUE(named.boxes);
    EXPECT_EQ(named.project.layerNames[1], "黏土");
    // Names missing from a shorter list come back as empty strings rather than being absent.
    EXPECT_EQ(named.project.layerNames[2], "");
}

TEST(ProjectFile, BadProjectInformationIsRefusedWithWhatAndWhere) {
    const struct {
        const char* what;
        std::string json;
        std::string chinese;
    } cases[] = {
        {"not an object", R"({"project": "x"})",
         "第1行第13列：project：应为工程信息对象，此处为字符串。"},
        {"an unknown key", R"({"project": {"nam": "x"}})",
         "第1行第14列：project：未知的键“nam”（应为 name、number、footing、calculatedBy、"
         "checkedBy、approvedBy、basis、allowableSettlement 或 layerNames）。"},
        {"a name that is an array", R"({"project": {"name": []}})",
         "第1行第22列：project.name：应为字符串或数字，此处为数组。"},
        {"given twice", R"({"project": {"name": "a", "name": "b"}})",
         "第1行第27列：project：键“name”重复。"},
        {"layer names that are not a list of texts", R"({"project": {"layerNames": "粉土"}})",
         "第1行第28列：project.layerNames：应为每层一个土层名称的数组，此处为字符串。"},
        {"more names than layers",
         R"({"layers": [{}], "project": {"layerNames": ["", "", "", "", "", ""]}})",
         "第1行第65列：project.layerNames：土层名称多于土层数（每层一个）。"},
    };
    // Every case must be refused. The Chinese message carries the line and column, the key path
    // and what was found there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InputFileResult read = readInputFile(c.json);
        EXPECT_FALSE(read.boxes);
        EXPECT_EQ(describeInChinese(read.error), c.chinese);
    }
}

TEST(ProjectFile, FormatVersionIsCheckedBeforeAnythingElse) {
    const struct {
        const char* what;
        std::string json;
        InputFileProblem problem;
        std::string english;
        std::string chinese;
    } cases[] = {
        {"the current version", R"({"formatVersion": 1, "load": "640"})", InputFileProblem::None,
         "", ""},
        {"the version of files with project information", R"({"formatVersion": 2, "load": "640"})",
         InputFileProblem::None, "", ""},
        {"the version of files with a footing plan", R"({"formatVersion": 3, "load": "640"})",
         InputFileProblem::None, "", ""},
        {"the version of files with more than five layers",
         R"({"formatVersion": 4, "load": "640"})", InputFileProblem::None, "", ""},
        {"a newer version, whatever else the file holds",
         R"({"load": 640, "formatVersion": 5, "newKey": []})", InputFileProblem::NewerVersion,
         "line 1, column 32: formatVersion: format version 5 is newer than this program reads "
         "(4): open the file with a newer version",
         "第1行第32列：formatVersion：文件格式版本为5，本程序只能读取版本4：请用更新版本的程序打开"
         "。"},
        {"a version as a string", R"({"formatVersion": "1"})", InputFileProblem::WrongType,
         "line 1, column 19: formatVersion: expected a whole number of 1 or more, found a string",
         "第1行第19列：formatVersion：应为不小于1的整数，此处为字符串。"},
        {"version 0", R"({"formatVersion": 0})", InputFileProblem::WrongType, "", ""},
        {"a fraction", R"({"formatVersion": 1.5})", InputFileProblem::WrongType, "", ""},
        {"given twice", R"({"formatVersion": 1, "formatVersion": 1})",
         InputFileProblem::DuplicateKey, "line 1, column 22: duplicate key \"formatVersion\"",
         "第1行第22列：键“formatVersion”重复。"},
    };
    // Versions 1 through 4 are accepted. Version 5 is refused as NewerVersion even though it
    // follows "load" and precedes an unknown key, so the version check wins over the other
    // problems. Its column 32 is where the value 5 starts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InputFileResult read = readInputFile(c.json);
        EXPECT_EQ(read.error.problem, c.problem);
        // The boxes are present exactly when no problem is reported.
        EXPECT_EQ(read.boxes.has_value(), c.problem == InputFileProblem::None);
        // An empty expected text skips the message check for cases where only the problem kind
        // matters.
        if (!c.english.empty()) {
            EXPECT_EQ(describe(read.error), c.english);
        }
        if (!c.chinese.empty()) {
            EXPECT_EQ(describeInChinese(read.error), c.chinese);
        }
    }
}

TEST(ProjectFile, MalformedFilesAreRefusedWithWhatAndWhere) {
    // A file saved from the startup texts serves as a well-formed base for the cut-off and
    // oversized cases.
    const std::string saved = writeInputFile(startupTexts());
    const struct {
        const char* what;
        std::string text;
        InputFileProblem problem;
        std::string chinese;
    } cases[] = {
        {"cut off in the middle", saved.substr(0, saved.size() / 2), InputFileProblem::Syntax, ""},
        {"a layer that is not an object", R"({"layers": [3.2]})", InputFileProblem::WrongType,
         "第1行第13列：第一层：应为土层对象，此处为数字。"},
        {"a load that is true", R"({"load": true})", InputFileProblem::WrongType,
         "第1行第10列：荷载(kN)：应为字符串或数字，此处为true。"},
        {"a void ratio that is true", R"({"layers": [{"voidRatios": [1, true]}]})",
         InputFileProblem::WrongType,
         "第1行第32列：第一层孔隙比(50kPa)：应为字符串或数字，此处为true。"},
        {"seven void ratios in layer 2",
         R"({"layers": [{}, {"voidRatios": [1, 2, 3, 4, 5, 6, 7]}]})",
         InputFileProblem::TooManyVoidRatios,
         "第1行第51列：第二层孔隙比：孔隙比多于六个（对应0、50、100、200、300、400kPa）。"},
        {"an unknown key", "{\n  \"lod\": 640\n}", InputFileProblem::UnknownKey,
         "第2行第3列：未知的键“lod”（应为 load、baseDepth、baseLength、baseWidth、"
         "waterTableDepth、layers、codeMethod、project、plan、bearing 或 consolidation）。"},
        {"a box text that is not UTF-8", "{\"load\": \"6\xB4\"}", InputFileProblem::Syntax,
         "第1行第12列：不是有效的JSON格式。"},
        {"a file in GBK", "{\"load\": \"\xC8\xFD\"}", InputFileProblem::Syntax, ""},
        {"more than 1 MiB", saved + std::string(kMaxInputFileBytes, ' '),
         InputFileProblem::TooLarge,
         "文件大于1024 KiB，不是本程序的计算文件（计算文件只有几KB）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InputFileResult read = readInputFile(c.text);
        EXPECT_FALSE(read.boxes);
        EXPECT_EQ(read.error.problem, c.problem);
        // Line is asserted only for the other problems, so a TooLarge refusal is not required to
        // give a position.
        if (c.problem != InputFileProblem::TooLarge) {
            EXPECT_GE(read.error.line, 1);
        }
        if (!c.chinese.empty()) {
            EXPECT_EQ(describeInChinese(read.error), c.chinese);
        }
    }
}

TEST_F(FileTest, LoadingAFileSaysWhyItCannot) {
    const fs::path large = folder_ / "large.settlement";
    // The file is one byte over kMaxInputFileBytes, the smallest size that must be refused.
    writeText(large, std::string(kMaxInputFileBytes + 1, ' '));
    const struct {
        const char* what;
        fs::path path;
        InputFileProblem problem;
        std::string chinese;
    } cases[] = {
        {"no such file", folder_ / "missing.settlement", InputFileProblem::CannotOpen,
         "无法打开文件：文件或文件夹不存在。"},
        {"a folder", folder_, InputFileProblem::CannotRead,
         "无法读取文件：这是一个文件夹，不是文件。"},
        {"larger than 1 MiB", large, InputFileProblem::TooLarge, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlike readInputFile, loadInputFile takes a path, so its failures come from opening and
        // reading the file as well as from its content.
        const InputFileResult read = loadInputFile(c.path.string());
        EXPECT_FALSE(read.boxes);
        EXPECT_EQ(read.error.problem, c.problem);
        if (!c.chinese.empty()) {
            EXPECT_EQ(describeInChinese(read.error), c.chinese);
        }
    }
}

TEST_F(FileTest, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
    const fs::path file = folder_ / "条基A.settlement";
    // writeFileAtomically returns 0 on success, and on failure an errno value, as the ENOSPC and
    // ENOENT checks below show.
    ASSERT_EQ(writeFileAtomically(file.string(), "first"), 0);
    EXPECT_EQ(fileText(file), "first");
    // The mode is changed between saves, so the second save must carry 0640 over to the
    // replacement file.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(writeFileAtomically(file.string(), "second, longer"), 0);
    EXPECT_EQ(fileText(file), "second, longer");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The 07777 mask keeps the permission bits along with setuid, setgid and sticky, so any stray
    // special bit also fails.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Through a symbolic link, the file it points to is replaced.
    const fs::path link = folder_ / "link.settlement";
    // The link points at the file saved above.
    fs::create_symlink(file, link);
    ASSERT_EQ(writeFileAtomically(link.string(), "third"), 0);
    // The link itself survives and only its target gets the new text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileText(file), "third");
    // Exactly two entries, the file and the link, show that no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path file = folder_ / "project.settlement";
    writeText(file, "the old calculation");
    // The disk fills up half way through.
    int calls = 0;
    // The injected writer replaces the real write. Its first call writes only half the bytes, so
    // the saver must call again for the rest. Every later call fails with ENOSPC, as if the disk
    // had filled up.
    const WriteFunction fullDisk = [&calls](int descriptor, const void* bytes,
                                            std::size_t size) -> ssize_t {
        if (calls++ == 0)
            return ::write(descriptor, bytes, size / 2);
        errno = ENOSPC;
        return -1;
    };
    // The errno of the failed write is returned unchanged.
    EXPECT_EQ(writeFileAtomically(file.string(), std::string(10000, 'x'), fullDisk), ENOSPC);
    // The old text is intact because the failed attempt never replaced the original file.
    EXPECT_EQ(fileText(file), "the old calculation");
    // One entry means the partly written temporary file was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    // A folder that has vanished.
    EXPECT_EQ(writeFileAtomically((folder_ / "gone" / "a.settlement").string(), "x"), ENOENT);
    EXPECT_EQ(systemErrorInChinese(ENOSPC), "磁盘空间不足。");
}

} // namespace
} // namespace settlement
