/*
 * Gives each fuzz input a clean engine and empty folders of its own, so that no input sees what an
 * earlier one left. The constructor empties the folders, resets the engine's shared state and
 * points it at them; the destructor drops what the input loaded. The write methods then place
 * input bytes where the engine will read them.
 */
#include "fuzz/fuzz_world.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

struct Folders {
    // Declared first because the two folders below are built from it, and members are initialized
    // in declaration order.
    fs::path root = fs::temp_directory_path() / ("lumo-fuzz-" + std::to_string(::getpid()));
    fs::path data = root / "data";
    fs::path assets = root / "assets";
    ~Folders() {
        // The error code form keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const Folders& TheFolders() {
    // One set of folders serves the whole process and is removed at exit.
    static const Folders folders;
    return folders;
}

void Renew(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

void Write(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

FreshWorld::FreshWorld() {
    const Folders& folders = TheFolders();
    Renew(folders.data);
    Renew(folders.assets);
    engine::World::Reset();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::Unload();
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetPersistentDataPath(folders.data.string());
    engine::Resources::ClearSearchPaths();
    // Added before the shipped assets so that a written asset is found first.
    engine::Resources::AddSearchPath(folders.assets.string());
    engine::Resources::AddSearchPath(LUMO_ASSETS_DIR);
}

FreshWorld::~FreshWorld() {
    engine::World::Reset();
    engine::PlayerPrefs::Unload();
    engine::Resources::UnloadUnusedAssets();
}

std::string FreshWorld::WriteData(const std::string& name, const uint8_t* data,
                                  size_t size) const {
    const fs::path path = TheFolders().data / name;
    Write(path, data, size);
    return path.string();
}

void FreshWorld::WriteAsset(const std::string& name, const uint8_t* data, size_t size) const {
    const fs::path path = TheFolders().assets / (name + ".json");
    // Names may contain folders, as in "bump/Bump01", and opening a stream does not create them.
    fs::create_directories(path.parent_path());
    Write(path, data, size);
}

}  // namespace fuzz
