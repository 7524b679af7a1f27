/*
 * SetUp clears the engine state that tests in one process share, then points the application at a
 * new folder; TearDown clears most of it again and deletes the folder.
 */
#include "support/world_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"

namespace testsupport {

namespace {
std::string FreshFolder() {
    static int counter = 0;
    // The counter separates tests within one process: the second call in process 41 gives
    // lumo-test-41-2.
    auto base = std::filesystem::temp_directory_path() /
                ("lumo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base.string();
}
}  // namespace

void WorldTest::SetUp() {
    engine::World::Reset();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::Unload();
    engine::Resources::ClearRegistered();
    engine::Templates::Clear();
    dataDir_ = FreshFolder();
    engine::Application::SetPersistentDataPath(dataDir_);
}

void WorldTest::TearDown() {
    engine::World::Reset();
    engine::PlayerPrefs::Unload();
    engine::Resources::ClearRegistered();
    engine::Templates::Clear();
    // With an error code, a failed delete doesn't throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace testsupport
