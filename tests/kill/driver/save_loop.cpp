// save_loop DATA_DIR KEYS: goes on from the save file in that folder and writes it again and
// again, each time with the version and KEYS keys of a large store set from the next version,
// until it is killed. Prints "ready" once it has read the file, then each version once its write
// has returned.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/save_service.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "kill/save_store.h"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    using Lumoworks::SaveSystem::SaveService;
    using namespace killtest;
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_loop DATA_DIR KEYS\n");
        return 2;
    }
    const int keys = std::stoi(argv[2]);
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetPersistentDataPath(argv[1]);
    SaveService::Read();
    int32_t version = SaveService::Get<int32_t>("version", 0);
    Say("ready");
    for (;;) {
        ++version;
        SaveService::Set<int32_t>("version", version);
        for (int key = 0; key < keys; ++key)
            SaveService::Set<double>(KeyName(key), ValueOf(version, key));
        SaveService::Write();
        Say(std::to_string(version));
    }
}
