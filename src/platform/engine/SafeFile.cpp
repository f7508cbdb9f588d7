#include "platform/engine/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

namespace Engine {
namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// A temporary name beside `path` that no one can guess: the writer's process id (so that the
// leftovers of a killed writer can be told from a live one's) and 64 random bits.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
    std::random_device random;
    const uint64_t bits = (uint64_t{random()} << 32) ^ random();
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(bits));
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `"." + string` at -O2.
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += suffix;
    return path.parent_path() / name;
}

// Creates a new temporary file for `path`. O_EXCL and O_NOFOLLOW: whatever stands under the
// name already (a planted link above all) is never opened; another name is drawn instead.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                    unsigned permissions) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = TemporaryNameFor(path);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   static_cast<mode_t>(permissions));
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Removes temporary files that a writer killed mid-write left behind: those of this file whose
// process is gone. A live writer's temporary file is left alone.
void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
            errno == ESRCH) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Flushes the folder entry so that the rename itself survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

WriteError CreatePrivateFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::filesystem::path at;
    for (const std::filesystem::path& part : folder) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        const int error = errno;
        std::error_code ec;
        if (!std::filesystem::is_directory(at, ec)) {
            return Describe("cannot create folder", at, error);
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return "cannot create folder " + folder.string() + ": " +
               (ec ? ec.message() : std::string("a file stands in its place"));
    }
    return std::nullopt;
}

WriteError WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               unsigned permissions) {
    const std::filesystem::path folder = path.parent_path();
    if (auto error = CreatePrivateFolder(folder)) {
        return error;
    }

    std::filesystem::path temporary;
    int fd = CreateTemporary(path, temporary, permissions);
    if (fd < 0) {
        return Describe("cannot create", temporary, errno);
    }

    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            return Describe("cannot write", temporary, error);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }

    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Describe("cannot flush", temporary, error);
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return Describe("cannot close", temporary, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return Describe("cannot replace", path, error);
    }
    SyncFolder(folder);
    RemoveLeftoverTemporaries(path);
    return std::nullopt;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    FileRead read;
    const auto fail = [&](ReadStatus status, const std::string& why) {
        read.status = status;
        read.bytes.clear();
        read.error = why;
        return read;
    };
    // Looked at before opening: opening some devices does something by itself.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? fail(ReadStatus::Missing, "no such file")
                                                   : fail(ReadStatus::Failed, std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail(ReadStatus::NotRegular, "not a regular file");
    }
    // Non-blocking, in case a pipe took the file's place since: the open must not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        return fail(error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed,
                    std::strerror(error));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ReadStatus::NotRegular, "not a regular file");
    }
    if (static_cast<uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return fail(ReadStatus::TooLarge, "larger than " + std::to_string(limit) + " bytes");
    }
    read.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    for (;;) {
        // One byte more than the file claims, to notice a file that grew meanwhile.
        if (have == read.bytes.size()) {
            if (have > limit) {
                ::close(fd);
                return fail(ReadStatus::TooLarge,
                            "larger than " + std::to_string(limit) + " bytes");
            }
            read.bytes.resize(std::min(limit + 1, std::max<std::size_t>(have * 2, have + 4096)));
        }
        const ssize_t got = ::read(fd, read.bytes.data() + have, read.bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            return fail(ReadStatus::Failed, std::strerror(error));
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (have > limit) {
        return fail(ReadStatus::TooLarge, "larger than " + std::to_string(limit) + " bytes");
    }
    read.bytes.resize(have);
    read.status = ReadStatus::Read;
    return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
    FileRead read = ReadRegularFile(path, limit);
    if (read.status != ReadStatus::Read) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace Engine
