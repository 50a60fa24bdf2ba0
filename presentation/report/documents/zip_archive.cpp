// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/documents/zip_archive.h"

#include <zip.h>

#include <memory>

namespace settlement {

namespace {

// 2000-01-01 00:00 UTC: a date every ZIP reader shows, the same each time.
constexpr time_t kEntryTime = 946684800;

// Deleter for the unique_ptr below, so the buffer source is released with zip_source_free on every
// return path, including the early ones.
struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

} // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into this buffer source, which outlives it.
    std::unique_ptr<zip_source_t, SourceFree> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        return {};
    // zip_source_keep adds a reference to the buffer, so zip_close or zip_discard, which drop the
    // archive's reference, leave the buffer alive for reading the finished bytes back; the
    // unique_ptr then drops the last reference.
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_error_fini(&error);
        return {};
    }
    for (const ZipEntry& entry : entries) {
        // With freep 0 the source points into entry.data without taking ownership, so each entry's
        // data must stay alive until zip_close writes it; the const reference keeps it alive for
        // the whole call.
        zip_source_t* data = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // When zip_file_add fails, the archive has not taken the source, so it is freed here
            // before the archive is thrown away.
            zip_source_free(data);
            zip_discard(archive);
            return {};
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // Level 9 matters only for deflate; a stored entry stays uncompressed.
        zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // The fixed time makes the same entries give the same bytes every time.
        zip_file_set_mtime(archive, at, kEntryTime, 0);
    }
    // zip_close is where the entries are actually compressed and written into the buffer; if it
    // fails the archive is still open and must be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    std::string bytes;
    zip_stat_t stat;
    // After the close the buffer holds the whole archive; stat gives its length, and open starts
    // reading at its first byte.
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        return {};
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    // A short or failed read gives an empty result, the same as every other failure.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return {};
    return bytes;
}

} // namespace settlement
