// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a built program as a child process, for the tests of settlement and
// settlement-cli as a user starts them: the arguments, the text on standard
// input, changes to the environment; the exit status and both output
// streams.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The child's environment is built from this table of the parent's variables, so a child gets
// everything the test process has except the names listed as changes.
extern char** environ;

namespace settlement::testing {

// The result of one run. Because status starts at -1, a run that could not make its folder or
// start the program returns -1 with both streams empty. A child killed by a signal also gives -1.
struct Process {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Reads the whole file as bytes and returns them unchanged, so CSV line ends and UTF-8 text come
// back exactly as the child wrote them.
inline std::string fileContents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// environment: "NAME=value" to set, "NAME" alone to remove.
inline Process runProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input = "",
                          const std::vector<std::string>& environment = {}) {
    // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable array and
    // not a string literal. The folder holds the in, out and err files of this one run.
    char folder[] = "/tmp/settlement-process-test-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return {};
    }
    const std::string dir = folder;
    // The input is written before the spawn because the child reads its standard input from this
    // file. Empty input gives an empty file, so the child sees end of input at once.
    std::ofstream(dir + "/in", std::ios::binary) << input;

    std::vector<std::string> variables;
    // A variable is kept only if no change names it. A removal such as "HOME" has no '=', so find
    // gives npos and the whole string is the name. Both "HOME" and "HOME=/x" therefore drop the
    // inherited HOME.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const std::string& change : environment)
            changed = changed || change.substr(0, change.find('=')) == name;
        if (!changed)
            variables.push_back(entry);
    }
    // Only changes that contain '=' are appended, after the kept entries. A bare "NAME" only
    // removes a variable.
    for (const std::string& change : environment) {
        if (change.find('=') != std::string::npos)
            variables.push_back(change);
    }
    // These pointers point into the strings of variables, so that vector must stay alive and
    // unchanged until posix_spawn has run.
    std::vector<char*> environmentPointers;
    for (std::string& variable : variables)
        environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 0, 1 and 2 are reopened in the child: standard input from the in file, and
    // standard output and error into out and err, which are created or truncated with mode 0600.
    posix_spawn_file_actions_addopen(&actions, 0, (dir + "/in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir + "/out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (dir + "/err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    Process process;
    pid_t pid = 0;
    // posix_spawn takes program as a path, with no PATH search. It returns an error number instead
    // of setting errno, which is why that number goes to strerror.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
    } else {
        int waitStatus = 0;
        // The output files are read only after waitpid returns, so they hold everything the child
        // wrote.
        waitpid(pid, &waitStatus, 0);
        process.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
        process.out = fileContents(dir + "/out");
        process.err = fileContents(dir + "/err");
    }
    // The three files are removed first because rmdir fails on a folder that is not empty.
    for (const char* name : {"/in", "/out", "/err"})
        std::remove((dir + name).c_str());
    rmdir(folder);
    return process;
}

} // namespace settlement::testing
