// SPDX-License-Identifier: GPL-3.0-or-later
// A ZIP archive made in memory with libzip, for the report's editable copies
// (.docx and .odt are ZIP archives of XML parts and pictures). Every entry
// carries the same fixed date, so that one report gives the same bytes
// whenever it is written. No toolkit.
#pragma once

#include <string>
#include <vector>

namespace settlement {

struct ZipEntry {
    std::string name; // path inside the archive, "word/document.xml"
    std::string data;
    bool stored = false; // not compressed (the "mimetype" of an OpenDocument)
};

// The archive's bytes, entries in the order given; empty when libzip fails.
std::string zipArchive(const std::vector<ZipEntry>& entries);

} // namespace settlement
