/*
 * Reads, writes and deletes whole text files and creates folders. Both writers end in WriteText,
 * and ReadAllLines splits what ReadFile returns. The engine's file calls report failure through
 * their result and an error string, which become a std::runtime_error naming the converted path;
 * CreateFolder lets the std::filesystem exception through.
 */
#include "core/file_io.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/files.h"

namespace Lumoworks::Utilities::FileIO {

namespace fs = std::filesystem;

namespace {

void WriteText(const std::string& path, const std::string& text) {
    std::string target = SlashesToPlatformSeparator(path);
    std::string error;
    if (!engine::files::WriteAtomic(target, text, &error)) {
        throw std::runtime_error(fmt::format("Could not write {}: {}", target, error));
    }
}

}  // namespace

std::string SlashesToPlatformSeparator(const std::string& path) {
    std::string result = path;
    // preferred_separator is a wide character on Windows, hence the cast; where it is "/" the text
    // stays the same.
    std::replace(result.begin(), result.end(), '/',
                 static_cast<char>(fs::path::preferred_separator));
    return result;
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as no folder.
    return fs::is_directory(SlashesToPlatformSeparator(path), ec);
}

bool FileExists(const std::string& path) {
    return engine::files::Exists(SlashesToPlatformSeparator(path));
}

void CreateFolder(const std::string& path) {
    fs::create_directories(SlashesToPlatformSeparator(path));
}

void EnsureFolderExists(const std::string& path) {
    if (!FolderExists(path)) CreateFolder(path);
}

void WriteFile(const std::string& path, const std::string& body) {
    WriteText(path, body);
}

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets a break too, so ReadAllLines gives back the same lines, empty ones
        // included, as long as none contains a break itself.
        text += '\n';
    }
    WriteText(path, text);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::string source = SlashesToPlatformSeparator(path);
    // Checked before reading, so that a missing file gives no value while a failed read of an
    // existing one throws.
    if (!engine::files::Exists(source)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = engine::files::Read(source, &error);
    if (!text) throw std::runtime_error(fmt::format("Could not read {}: {}", source, error));
    return text;
}

std::vector<std::string> ReadAllLines(const std::string& path) {
    std::vector<std::string> lines;
    std::optional<std::string> text = ReadFile(path);
    if (!text) return lines;
    std::string line;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // Skips the second half of "\r\n"; otherwise "a\r\nb" would give an extra empty line
        // between "a" and "b".
        if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // Text after the last break is a line as well: "a\nb" gives two lines, "a\n" only one.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void Deletefile(const std::string& path) {
    std::string target = SlashesToPlatformSeparator(path);
    if (!engine::files::Exists(target)) return;
    std::string error;
    if (!engine::files::Remove(target, &error)) {
        throw std::runtime_error(fmt::format("Could not delete {}: {}", target, error));
    }
}

}  // namespace Lumoworks::Utilities::FileIO
