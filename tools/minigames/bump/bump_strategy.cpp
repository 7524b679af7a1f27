#include "tools/minigames/bump/bump_strategy.h"

#include <limits>

#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/character_joystick_controller.h"
#include "minigames/bump/player.h"
#include "presentation/menu_service.h"

namespace tools {

namespace {

namespace bump = Lumoworks::MiniGames::Bump;
using engine::Vector2;

// Game seconds after play starts by which the joystick has bound the fingers: a press before
// that would be missed.
constexpr float kBindingMargin = 0.1f;
// Distance from the middle beyond which it heads back (m), and how close in it comes before it
// rams riders again.
constexpr float kHomeRadius = 5;
constexpr float kBackInRadius = kHomeRadius / 2;
// Game seconds without a rider leaving after which the round has stalled.
constexpr float kStallAfter = 12;
// Share of the joystick's radius the finger is held from its press point.
constexpr float kDeflection = 0.8f;

Vector2 Ground(engine::Vector3 position) {
    return {position.x, position.z};
}

// The scale of the menus' canvas, by which the joystick turns pixels into canvas units.
float CanvasScale() {
    using Lumoworks::MenuSystem::MenuService;
    auto* menus = Lumoworks::Lumo::HasService<MenuService>()
                      ? Lumoworks::Lumo::GetService<MenuService>()
                      : nullptr;
    engine::Canvas* canvas = menus ? menus->Canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

bool InPlay(const bump::CharacterBase& rider) {
    return rider.characterState != bump::CharacterState::Dead &&
           rider.characterState != bump::CharacterState::Success;
}

}  // namespace

void BumpStrategy::Play(BotFinger& finger) {
    if (!round_ || !round_->gameObject()->activeInHierarchy()) {
        round_ = engine::FindObjectOfType<bump::BumpMiniGameHandler>();
        playSeenAt_ = -1;
        headingHome_ = false;
        riders_ = 0;
        ridersChangedAt_ = engine::Time::time();
    }
    bump::BumpMiniGameHandler* round = round_.get();
    bump::Player* player = round ? round->player.get() : nullptr;
    bump::CharacterJoystickController* joystick =
        round ? round->characterJoystickController.get() : nullptr;
    if (!player || !joystick || !InPlay(*player)) return finger.Lift();
    const float now = engine::Time::time();
    if (playSeenAt_ < 0) playSeenAt_ = now;
    if (now - playSeenAt_ < bump::CharacterJoystickController::kActivationDelay + kBindingMargin)
        return finger.Lift();

    // Still through the pause a contact makes: the lifted finger stops the rider.
    if (!player->moveActive) return finger.Lift();
    // Low on the screen, where no button is.
    const Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.25f};
    finger.Hold(press);
    const Vector2 direction = WantedDirection(*round, *player);
    // Screen right is world +x, up is +z.
    finger.MoveTo(press + direction * (kDeflection * joystick->radius * CanvasScale()));
}

Vector2 BumpStrategy::WantedDirection(const bump::BumpMiniGameHandler& round,
                                      const bump::Player& player) {
    const Vector2 at = Ground(player.transform()->position());
    if (round.failCounter < options_.falls)
        return at.magnitude() > 0.01f ? at.normalized() : Vector2(1, 0);
    const float now = engine::Time::time();
    if (round.allCharacter.size() != riders_) {
        riders_ = round.allCharacter.size();
        ridersChangedAt_ = now;
    }
    const bool stalled = now - ridersChangedAt_ > kStallAfter;
    if (stalled) headingHome_ = false;
    if (!stalled && at.magnitude() > kHomeRadius) headingHome_ = true;
    if (at.magnitude() < kBackInRadius) headingHome_ = false;
    if (headingHome_) return (-at).normalized();
    const bump::CharacterBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : round.allCharacter) {
        const bump::CharacterBase* rider = ref.get();
        if (!rider || rider == &player || !InPlay(*rider)) continue;
        const Vector2 other = Ground(rider->transform()->position());
        if (!stalled && other.magnitude() <= at.magnitude()) continue;
        const float distance = (other - at).magnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = rider;
        }
    }
    if (!nearest) return {};
    return (Ground(nearest->transform()->position()) - at).normalized();
}

}  // namespace tools
