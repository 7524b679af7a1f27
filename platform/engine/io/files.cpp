/*
 * Reads, replaces, removes and copies whole files, reporting failures through return values and an
 * optional error text. WriteAtomic carries the main order of steps: write a temporary file, sync
 * it, rename it over the target, then sync the folder. Until the rename, a failure leaves the
 * target untouched and the temporary file is unlinked.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Makes a rename in the folder survive a power cut. A file system that cannot sync folders
// (EINVAL) has nothing to make durable.
void SyncFolder(const fs::path& file) {
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    // Kept before close, which may change errno.
    const int syncError = errno;
    if (fd >= 0) ::close(fd);
    if (!synced)
        Log::Warning(
            fmt::format("The folder of {} could not be synced ({}); a power cut may lose "
                        "the new file",
                        file.string(), std::strerror(syncError)));
}
}  // namespace

bool WriteAtomic(const std::string& path, const std::string& text, std::string* error) {
    std::error_code ec;
    fs::path target(path);
    // A failure here is not reported on its own; the open below then fails and gives the reason.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, fmt::format("cannot open {}: {}", temp, std::strerror(errno)));
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped; a
        // signal before any byte was written just repeats the call.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close and unlink can change errno.
            SetError(error, fmt::format("cannot write {}: {}", temp, std::strerror(errno)));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    // close comes first in the condition so that it runs even after a failed sync. The message
    // then uses the sync's errno if that failed, else the one from close.
    if (::close(fd) != 0 || !synced) {
        SetError(error, fmt::format("cannot write {}: {}", temp,
                                    std::strerror(synced ? errno : syncError)));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, fmt::format("cannot replace {}: {}", path, std::strerror(errno)));
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place, so a failed folder sync is only logged and the write still
    // counts as done.
    SyncFolder(target);
    return true;
}

std::optional<std::string> Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, fmt::format("cannot open {}: {}", path, std::strerror(errno)));
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        SetError(error, fmt::format("cannot read {}", path));
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt.
    return out.str();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // False for a folder, and also when the path cannot be examined.
    return fs::is_regular_file(path, ec);
}

bool Remove(const std::string& path, std::string* error) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it counts as success.
    fs::remove(path, ec);
    if (ec) {
        SetError(error, ec.message());
        return false;
    }
    return true;
}

bool KeepAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt";
    // The original stays where it is, and a copy kept earlier is overwritten.
    fs::copy_file(path, aside, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Error(fmt::format("Could not keep a copy of {}: {}", path, ec.message()));
        return false;
    }
    Log::Warning(fmt::format("Kept the unreadable file as {}", aside));
    return true;
}

std::string Join(const std::string& folder, const std::string& name) {
    // An absolute name replaces the folder: "/data" and "/x" give "/x".
    return (fs::path(folder) / name).string();
}

}  // namespace engine::files
