#pragma once
// File helpers. Every path has its "/" replaced by the platform's directory separator first.
// Input and output errors are thrown to the caller (std::filesystem::filesystem_error or
// std::runtime_error).

#include <optional>
#include <string>
#include <vector>

namespace Lumoworks::Utilities::FileIO {

std::string SlashesToPlatformSeparator(const std::string& path);

bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);

// Creates the folder and any missing parents.
void CreateFolder(const std::string& path);
void EnsureFolderExists(const std::string& path);

// Both write a temporary file and rename it over the old one, so a failed write leaves the old
// file as it was.
void WriteFile(const std::string& path, const std::string& body);
// Each line followed by a line break.
void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

// None when the file does not exist.
std::optional<std::string> ReadFile(const std::string& path);
// No lines when the file does not exist; "\n", "\r\n" and "\r" all end a line.
std::vector<std::string> ReadAllLines(const std::string& path);

// Deletes the file when it exists.
void Deletefile(const std::string& path);

}  // namespace Lumoworks::Utilities::FileIO
