// SPDX-License-Identifier: GPL-3.0-or-later
// settlement-cli: the settlement calculation without windows.
#include "cli/command_line.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return settlement::cli::runCommandLine(arguments, std::cin, std::cout, std::cerr);
}
