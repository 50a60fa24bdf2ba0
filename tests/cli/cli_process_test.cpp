// The built settlement-cli run as a child process: its exit status and its
// two output streams, with input from a file and from standard input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Process {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs settlement-cli with the arguments, the input on standard input and
// both outputs caught in files.
Process runCli(const std::vector<std::string>& args, const std::string& input = "") {
    char folder[] = "/tmp/settlement-cli-test-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return {};
    }
    const std::string dir = folder;
    std::ofstream(dir + "/in", std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, (dir + "/in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir + "/out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (dir + "/err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{SETTLEMENT_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    Process process;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, SETTLEMENT_CLI_PATH, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << SETTLEMENT_CLI_PATH;
    } else {
        int waitStatus = 0;
        waitpid(pid, &waitStatus, 0);
        process.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
        process.out = slurp(dir + "/out");
        process.err = slurp(dir + "/err");
    }
    for (const char* name : {"/in", "/out", "/err"})
        std::remove((dir + name).c_str());
    rmdir(folder);
    return process;
}

const std::string kExamples = SETTLEMENT_EXAMPLES_DIR;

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

TEST(CliProcess, ExampleFileAndStandardInputGiveTheBuiltInExample) {
    const Process builtIn = runCli({"--format", "json"});
    ASSERT_EQ(builtIn.status, 0);
    EXPECT_EQ(runCli({"--format", "json", kExamples + "/worked-example.json"}).out, builtIn.out);
    EXPECT_EQ(runCli({"--format", "json", "-"}, slurp(kExamples + "/worked-example.json")).out,
              builtIn.out);
}

} // namespace
