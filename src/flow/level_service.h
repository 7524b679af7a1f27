#pragma once
// Decides which level the game scene plays: the saved level number over the active level set.

#include <memory>
#include <vector>

#include "core/base_service.h"
#include "engine/core/event.h"
#include "flow/dynamic_level_setup.h"
#include "flow/ilevel_controller.h"

namespace Lumoworks::LevelSystem {

class ILevelService {
  public:
    virtual ~ILevelService() = default;
    engine::Event<std::shared_ptr<ILevel>, engine::Object*> OnLevelLoaded;
    engine::Event<std::shared_ptr<ILevel>> OnLevelUnLoaded;

    virtual LevelSetData* CurrentLevelSet() = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int number) = 0;
    virtual std::shared_ptr<ILevel> CurrentLevel() const = 0;
    virtual bool IsLevelReady() const = 0;
    virtual void SetLevelIndex(int levelIndex) = 0;
    virtual void SetLevelId(const std::string& levelId) = 0;
    virtual void SetController() = 0;
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;
};

class LevelService : public BaseService<LevelService>, public ILevelService {
  public:
    std::string SaveKeyPrefix() const override { return "Lumo.LevelService"; }

    // Set by the scene's builder.
    std::shared_ptr<DynamicLevelSetup> dynamicLevelSetup;

    LevelSetData* CurrentLevelSet() override;
    // A negative saved number reads as 0.
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int number) override;
    std::shared_ptr<ILevel> CurrentLevel() const override { return currentLevel; }
    bool IsLevelReady() const override { return isLevelReady; }
    ILevelController* CurrentLevelController() const {
        return dynamic_cast<ILevelController*>(currentLevelController.get());
    }

    void SetLevelIndex(int levelIndex) override;
    // An id that is not in the active set warns and leaves the level number as it is.
    void SetLevelId(const std::string& levelId) override;
    void SetController() override;
    void LoadLevel() override;
    void UnloadLevel() override;
    virtual void SetLevel();

    // The first controller whose type is exactly T.
    template <class T>
    T* GetController() const {
        for (auto* c : Controllers())
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    void LevelLoaded(std::shared_ptr<T> level, engine::Object* levelRef) {
        OnLevelLoaded.Invoke(std::move(level), levelRef);
    }
    template <class T>
    void LevelUnLoaded(std::shared_ptr<T> level) {
        OnLevelUnLoaded.Invoke(std::move(level));
    }

    void Initialize() override;
    void DeInitialize() override;

    static constexpr const char* kLevelNumberKey = "Lumo.LevelService.CurrentLevelNumber";

  private:
    std::shared_ptr<DynamicLevelSetup> dynamicLevelSetupInstance;
    engine::Ref<engine::Component> currentLevelController;
    std::shared_ptr<ILevel> currentLevel;
    bool isLevelReady = false;
    LevelSetData* currentLevelSet = nullptr;
    bool levelSetComputed = false;
    // The live controllers among those found at start.
    std::vector<ILevelController*> Controllers() const;

    std::vector<engine::Ref<engine::Component>> levelControllers;
};

}  // namespace Lumoworks::LevelSystem
