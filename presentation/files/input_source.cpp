// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_source.h"

#include "presentation/files/input_file.h"
#include "presentation/texts/startup_texts.h"

#include <istream>

namespace settlement {

namespace {

// A problem with an input file, on one line: the file's own problems name
// the file, the others also say where in it.
std::string inputFileError(const std::string& name, const InputFileError& error) {
    switch (error.problem) {
    case InputFileProblem::CannotOpen:
        return "cannot open '" + name + "': " + error.detail;
    case InputFileProblem::CannotRead:
        return "cannot read '" + name + "': " + error.detail;
    default:
        break;
    }
    return name + ": " + describe(error);
}

} // namespace

SourcedInput readInputSource(const std::string& file, std::istream& in) {
    if (file.empty())
        return {"<worked example>", inputTextsOf(startupTexts()), {}, "", {}};
    const bool standardInput = file == kStandardInputArgument;
    SourcedInput input{standardInput ? "<stdin>" : file, std::nullopt, {}, "", {}};
    InputFileResult read;
    if (standardInput) {
        // Past the largest input file there is no need to read on.
        std::string text(kMaxInputFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.bad()) {
            input.error = "cannot read standard input";
            return input;
        }
        text.resize(static_cast<std::size_t>(in.gcount()));
        read = readInputFile(text);
    } else {
        read = loadInputFile(file);
    }
    if (read.texts) {
        input.texts = std::move(read.texts);
        input.project = std::move(read.project);
        input.codeMethod = std::move(read.codeMethod);
        input.plan = std::move(read.plan);
        input.bearing = std::move(read.bearing);
        input.consolidation = std::move(read.consolidation);
    } else
        input.error = inputFileError(input.name, read.error);
    return input;
}

std::string messageLine(std::string_view text) {
    return "错误: " + std::string(text) + "\n";
}

} // namespace settlement
