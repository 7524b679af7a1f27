#pragma once
// The base of the level controllers that play their level through a handler in the level's
// scene: keeps the handler that registered and gives it the level as the handler's level type.

#include <memory>
#include <string>

#include "core/type_names.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "flow/base_level_controller.h"

namespace Lumoworks::LevelSystem {

template <class L>
class HandlerLevelController : public BaseLevelController<L> {
  public:
    engine::Event<> OnInitializationComplete;

    // The registered handler as a T; nothing (warned) before one registered.
    template <class T>
    T* GetLevelHandler() const {
        if (!levelHandler) {
            engine::Log::Warning("Level handler is not registered yet!");
            return nullptr;
        }
        return dynamic_cast<T*>(levelHandler.get());
    }

  protected:
    // Keeps the handler and gives it the level as a T, or no level (logged) when the level is of
    // another type; false (warned) without a handler.
    template <class T, class Handler>
    bool Adopt(Handler* handler) {
        if (!handler) {
            engine::Log::Warning("A null level handler can not be registered!");
            return false;
        }
        levelHandler = dynamic_cast<engine::Component*>(handler);
        auto level = std::dynamic_pointer_cast<T>(this->currentLevel);
        if (this->currentLevel && !level)
            engine::Log::Error("The level " + this->currentLevel->ID() + " is not a " +
                               FullTypeName<T>() + "; the level handler gets no level");
        handler->Init(level);
        return true;
    }

    engine::Ref<engine::Component> levelHandler;
};

}  // namespace Lumoworks::LevelSystem
