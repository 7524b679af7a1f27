/*
 * Makes sure the data folder exists and proves it writable by creating and removing a probe file.
 * One error code carries the first failure past the remaining steps to the message.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

bool PrepareDataFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) {
        const std::string probe =
            (fs::path(folder) / (".write-check-" + std::to_string(::getpid()))).string();
        // O_EXCL turns an existing file of this name into an error, so the unlink below only
        // removes a file created here.
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            ec = std::error_code(errno, std::generic_category());
        } else {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    if (!ec) return true;
    error = "The data folder " + folder + " cannot be written: " + ec.message();
    return false;
}

}  // namespace app
