/*
 * Combines the saved level number with the active level set to pick one current level, and hands
 * that level to the single controller found under the service. Initialize fixes the order: the
 * controllers are collected, SetLevel picks the level, SetController passes it on, and then the
 * level or the meta scene is loaded. The level set is looked up once and kept. Changing the level
 * number only saves it, so the current level and the controller's copy stay as they are until
 * SetLevel and SetController run again.
 */
#include "flow/level_service.h"

#include <cstdint>

#include "core/data_service.h"
#include "core/ienumerable_extensions.h"
#include "core/save_service.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "flow/scene_service.h"
#include "framework/lumo_framework.h"
#include "tasks/routine.h"

namespace Lumoworks::LevelSystem {

using SaveSystem::SaveService;

std::vector<ILevelController*> LevelService::Controllers() const {
    std::vector<ILevelController*> out;
    for (const auto& ref : levelControllers)
        if (auto* c = dynamic_cast<ILevelController*>(ref.get())) out.push_back(c);
    return out;
}

int LevelService::CurrentLevelNumber() const {
    int n = SaveService::Get<int32_t>(SaveKeyPrefix() + ".CurrentLevelNumber", 0);
    return n < 0 ? 0 : n;
}

void LevelService::SetCurrentLevelNumber(int number) {
    SaveService::Set<int32_t>(SaveKeyPrefix() + ".CurrentLevelNumber", number);
}

void LevelService::Initialize() {
    BaseService::Initialize();
    // CurrentLevelSet applies the setup JSON to this clone, so that call is not made on the object
    // the scene's builder assigned.
    dynamicLevelSetupInstance = dynamicLevelSetup ? dynamicLevelSetup->Clone() : nullptr;
    levelControllers.clear();
    for (auto* component : GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<ILevelController*>(component)) levelControllers.emplace_back(component);
    // Must come before SetController, which gives up when currentLevel is null and otherwise
    // passes it to the controller.
    SetLevel();
    SetController();

    auto* scenes = Lumo::GetService<SceneService>();
    bool shouldLoadMeta = scenes && scenes->ShouldLoadMetaScene();
    auto* data = Lumo::GetService<DataSystem::DataService>();
    // Without a data service the player counts as new and goes straight into a level. Without a
    // scene service shouldLoadMeta is false, so the else branch has a valid pointer.
    bool newUser = !data || data->IsNewUser();
    if (!shouldLoadMeta || newUser)
        LoadLevel();
    else
        scenes->LoadMetaScene(false);
}

void LevelService::DeInitialize() {
    tasks::StopAllRoutines(*this);
    BaseService::DeInitialize();
}

LevelSetData* LevelService::CurrentLevelSet() {
    // A failed lookup is remembered too: later calls return null without warning again.
    if (levelSetComputed) return currentLevelSet;
    levelSetComputed = true;
    currentLevelSet = nullptr;
    if (!dynamicLevelSetupInstance) {
        engine::Log::Warning("Dynamic Level Setup object is missing!");
        return nullptr;
    }
    LevelSetData* set = dynamicLevelSetupInstance->LevelSet();
    if (!set || set->Levels().empty()) {
        engine::Log::Warning("Level set is empty!");
        return nullptr;
    }
    dynamicLevelSetupInstance->SetLevelSetupJson(LumoFramework::Settings().activeGameSetup);
    // Asked again because the setup JSON has just been applied; the earlier pointer only served to
    // check that there were levels.
    set = dynamicLevelSetupInstance->LevelSet();
    if (set)
        engine::Log::Info("Active level set is " + set->ID());
    else
        engine::Log::Info(
            "There seems to be no level set in level sets list! Did you forget to assign one?");
    currentLevelSet = set;
    return currentLevelSet;
}

void LevelService::SetLevelIndex(int levelIndex) {
    SetCurrentLevelNumber(levelIndex);
}

void LevelService::SetLevelId(const std::string& levelId) {
    if (LevelSetData* set = CurrentLevelSet()) {
        const auto& levels = set->Levels();
        // Null entries are skipped, and with duplicate ids the first match wins.
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] && levels[i]->ID() == levelId) {
                SetCurrentLevelNumber(static_cast<int>(i));
                return;
            }
    }
    engine::Log::Warning("There is no level with the id " + levelId +
                         " in the active level set; the level number stays " +
                         std::to_string(CurrentLevelNumber()));
}

void LevelService::SetLevel() {
    LevelSetData* set = CurrentLevelSet();
    if (!set) {
        engine::Log::Warning("Level set is null!");
        return;
    }
    const auto& levels = set->Levels();
    if (levels.empty()) {
        engine::Log::Warning("There are no levels!");
        return;
    }
    const int n = CurrentLevelNumber();
    const int c = static_cast<int>(levels.size());
    std::vector<std::shared_ptr<BaseLevel>> repeatable;
    for (const auto& level : levels)
        if (level && level->CanRepeat()) repeatable.push_back(level);
    const int r = static_cast<int>(repeatable.size());

    // The first pass runs in list order. If no level can repeat, the whole list wraps around
    // instead: with 5 levels and number 7, index 2 is played.
    if (r == 0 || n < c) {
        currentLevel = levels[static_cast<size_t>(n % c)];
        return;
    }
    // Past the first pass, only repeatable levels are played, in passes of r. With c = 10, r = 4
    // and n = 17, m is 7, k is 1 and m % r is 3, the last place in the second pass.
    const int m = n - c;
    const int k = m / r;
    auto saved = engine::Random::GetState();
    // The seed depends only on the pass k, so a pass has the same order however often it is
    // rebuilt; k = 1 gives 23471.
    uint32_t seed = static_cast<uint32_t>(k) * 17u + 23454u;  // wraps in 32 bits
    engine::Random::InitState(static_cast<int>(seed));
    // The halves are shuffled apart and joined in order. A pass ends in the second half and the
    // next begins in the first, so with two or more distinct levels none is played twice in a row
    // across the seam.
    std::vector<std::shared_ptr<BaseLevel>> first(repeatable.begin(), repeatable.begin() + r / 2);
    std::vector<std::shared_ptr<BaseLevel>> second(repeatable.begin() + r / 2, repeatable.end());
    IEnumerableExtensions::Shuffle(first);
    IEnumerableExtensions::Shuffle(second);
    // Puts the shared generator back, so picking a level does not disturb other random draws.
    engine::Random::SetState(saved);
    first.insert(first.end(), second.begin(), second.end());
    currentLevel = first[static_cast<size_t>(m % r)];
}

void LevelService::SetController() {
    auto controllers = Controllers();
    if (controllers.empty()) {
        engine::Log::Error("There are no level controllers!");
        return;
    }
    if (controllers.size() > 1) {
        engine::Log::Error(
            "There are more than one level controller! Leave only one level controller on "
            "LevelService.");
        return;
    }
    if (!currentLevel) {
        engine::Log::Warning("Current level is null. Can not load level!");
        return;
    }
    auto* controller = controllers.front();
    // Stored as a component reference; CurrentLevelController casts it back to the interface, and
    // LoadLevel and UnloadLevel do nothing when that gives null.
    currentLevelController = dynamic_cast<engine::Component*>(controller);
    if (!currentLevelController) {
        engine::Log::Warning("Current level controller is null. Can not load level!");
        return;
    }
    controller->Initialize(currentLevel);
}

void LevelService::LoadLevel() {
    if (auto* c = CurrentLevelController()) c->LoadLevel();
}

void LevelService::UnloadLevel() {
    if (auto* c = CurrentLevelController()) c->UnloadLevel();
}

}  // namespace Lumoworks::LevelSystem
