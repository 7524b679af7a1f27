#pragma once
// The persistent data folder must take files before anything is played.

#include <string>

namespace app {

// Makes the folder when it is missing and checks that a file can be written in it; false, with
// the reason in error, when it cannot.
bool PrepareDataFolder(const std::string& folder, std::string& error);

}  // namespace app
