// SPDX-License-Identifier: GPL-3.0-or-later
// The built settlement-cli run as a child process: its exit status and its
// two output streams, with input from a file and from standard input.
#include "tests/child_process.h"

#include <string>
#include <vector>

namespace {

using settlement::testing::Process;

// Spawns the built settlement-cli from its build path with the parent's environment unchanged.
Process runCli(const std::vector<std::string>& args, const std::string& input = "") {
    return settlement::testing::runProcess(SETTLEMENT_CLI_PATH, args, input);
}

const std::string kExamples = SETTLEMENT_EXAMPLES_DIR;

// Each case gives a part that must appear in each stream, or an empty text, which means that
// stream must be empty. Status 0 is a completed run, 2 a refused run and 1 an input or usage
// error.
TEST(CliProcess, ExitStatusAndStreams) {
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string outPart; // found in standard output ("" : it is empty)
        std::string errPart; // found in standard error ("" : it is empty)
    } cases[] = {
        {{}, "", 0, "总沉降量(cm)  17.39\n", ""},
        {{kExamples + "/heavy-load.json", "--format", "csv"},
         "",
         0,
         "\r\n总沉降量(cm),63.83,,,,,,,,,,\r\n",
         "错误: 请检查数据,超出孔隙比计算范围"},
        {{"-", "--format", "json"},
         "{\"baseLength\": 2}",
         2,
         "\"refused\": \"请检查数据\\n",
         "错误: 请检查数据\n"},
        {{"-"},
         "{\"load\": [640]}",
         1,
         "",
         "settlement-cli: <stdin>: line 1, column 10: load: expected a string or a number"},
        {{"--format", "yaml"}, "", 1, "", "settlement-cli: --format: unknown format 'yaml'"},
        {{"--version"}, "", 0, "settlement-cli 1.0.0\n", ""},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's arguments and input, since the cases share one loop.
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.input);
        const Process process = runCli(c.args, c.input);
        EXPECT_EQ(process.status, c.status);
        if (c.outPart.empty()) {
            EXPECT_EQ(process.out, "");
        } else {
            EXPECT_NE(process.out.find(c.outPart), std::string::npos) << process.out;
        }
        if (c.errPart.empty()) {
            EXPECT_EQ(process.err, "");
        } else {
            EXPECT_NE(process.err.find(c.errPart), std::string::npos) << process.err;
        }
    }
}

// Three ways to reach the worked example: no file at all, the example file, and the same file's
// text on standard input. All three must produce the same JSON byte for byte.
TEST(CliProcess, ExampleFileAndStandardInputGiveTheBuiltInExample) {
    const Process builtIn = runCli({"--format", "json"});
    ASSERT_EQ(builtIn.status, 0);
    EXPECT_EQ(runCli({"--format", "json", kExamples + "/worked-example.json"}).out, builtIn.out);
    EXPECT_EQ(runCli({"--format", "json", "-"},
                     settlement::testing::fileContents(kExamples + "/worked-example.json"))
                  .out,
              builtIn.out);
}

} // namespace
