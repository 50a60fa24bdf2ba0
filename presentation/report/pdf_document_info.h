// SPDX-License-Identifier: GPL-3.0-or-later
// The document information of a PDF file (Title, Author, Subject, Creator),
// set on a finished file by an incremental update: a new information
// dictionary, a cross-reference section for it and a trailer that points to
// it and to the previous section, appended after %%EOF as PDF readers expect.
// The calculation report's PDF gets its Author (who calculated) and Subject
// (the project) this way. No toolkit.
#pragma once

#include <string>

namespace settlement {

struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string creator;
};

// The file with the information appended; a file whose last trailer is not a
// classic one (a cross-reference stream) comes back unchanged.
std::string withDocumentInfo(std::string pdf, const PdfDocumentInfo& info);

} // namespace settlement
