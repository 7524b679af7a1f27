#pragma once
// File primitives. Every write goes to a temporary file that is synced and renamed over the old
// one, and the folder is synced after the rename, so an interrupted write or a power cut never
// leaves a half-written file behind nor loses the new file's name.

#include <optional>
#include <string>

namespace engine::files {

// Writes the whole text; creates missing parent folders. On failure returns false and,
// when given, fills error; the old file is left as it was.
bool WriteAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);

// The whole file, or nothing when it cannot be read (error says why, when given).
std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);

bool Exists(const std::string& path);
bool Remove(const std::string& path, std::string* error = nullptr);

// Copies an unreadable file to path + ".corrupt" so a later write cannot lose it.
bool KeepAside(const std::string& path);

std::string Join(const std::string& folder, const std::string& name);

}  // namespace engine::files
