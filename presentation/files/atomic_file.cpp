// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace settlement {

namespace {

// The file a path names, following symbolic links; the path itself when it
// does not exist yet.
std::string target(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

std::string folderOf(const std::string& path) {
    std::vector<char> copy(path.begin(), path.end());
    copy.push_back('\0');
    return ::dirname(copy.data());
}

// The permissions the new file gets: those of the file it replaces, or what
// a new file gets under the present umask.
mode_t modeFor(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int writeAll(int descriptor, std::string_view bytes, const WriteFunction& write) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write ? write(descriptor, bytes.data() + done, bytes.size() - done)
                                    : ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (wrote == 0)
            return EIO;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

} // namespace

int writeFileAtomically(const std::string& path, std::string_view bytes,
                        const WriteFunction& write) {
    const std::string file = target(path);
    std::string temporary = file + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return errno;
    const auto failed = [&](int error) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return error;
    };
    if (::fchmod(descriptor, modeFor(file)) != 0)
        return failed(errno);
    if (const int error = writeAll(descriptor, bytes, write))
        return failed(error);
    if (::fsync(descriptor) != 0)
        return failed(errno);
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the new name itself last: flush the folder too (where the system
    // allows it; the file is already in place either way).
    const int folder = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

} // namespace settlement
