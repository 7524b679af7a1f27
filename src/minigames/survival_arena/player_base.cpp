/*
 * Carries what human and computer contestants share: cached component lookups, the outfit colour
 * and the death. InitAsync() must run before Kill(), since it records the colour that the death
 * fades back to and the handler that subclasses read. Kill() runs one way, from the state change
 * through the visual effects to the OnKilled event.
 */
#include "minigames/survival_arena/player_base.h"

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "engine/render/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "haptics/haptics.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "tween/material_tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

namespace {

constexpr size_t kOutfitMaterial = 1;
constexpr float kFadeDelay = 0.35f;
constexpr float kFadeDuration = 0.5f;

}  // namespace

character::CharacterInput* PlayerBase::GetInput() {
    if (!_input) _input = GetComponentInChildren<character::CharacterInput>(true);
    return _input.get();
}

character::ThirdPersonController* PlayerBase::GetThirdPersonController() {
    if (!_thirdPersonController)
        _thirdPersonController = GetComponentInChildren<character::ThirdPersonController>(true);
    return _thirdPersonController.get();
}

RagdollHandler* PlayerBase::GetRagdollHandler() {
    if (!_ragdollHandler) _ragdollHandler = GetComponentInChildren<RagdollHandler>(true);
    return _ragdollHandler.get();
}

engine::Animator* PlayerBase::GetAnimator() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator.get();
}

tasks::Task<> PlayerBase::InitAsync(SurvivalArenaMiniGameHandler* handler) {
    _survivalArenaMiniGameHandler = handler;
    if (baseMesh) {
        auto materials = baseMesh->materials();
        if (materials.size() > kOutfitMaterial) preColor = materials[kOutfitMaterial]->color();
    }
    // Virtual, so each subclass decides what is switched off.
    DisableInput();
    co_return;
}

void PlayerBase::Kill() {
    if (IsDead()) return;
    // Set before anything else: a repeated Kill() returns at once, and OnKilled listeners that
    // count the living already see this one as dead.
    playerState = PlayerState::Dead;
    DisableInput();
    if (baseMesh) {
        auto materials = baseMesh->materials();
        // Both fades start after 0.35 s and last 0.5 s, so the body has settled on its final look
        // 0.85 s after the death.
        for (const auto& material : materials)
            tween::DOFloat(material, 0, "_Saturation", kFadeDuration)
                .SetDelay(kFadeDelay)
                .SetTarget(*this);
        // The outfit returns to the colour it had at InitAsync(), undoing ChangeOutfitColor().
        if (materials.size() > kOutfitMaterial)
            tween::DOColor(materials[kOutfitMaterial], preColor, kFadeDuration)
                .SetDelay(kFadeDelay)
                .SetTarget(*this);
    }
    if (RagdollHandler* ragdoll = GetRagdollHandler()) {
        // Physics has to own the bones before the force is applied.
        ragdoll->EnableRagdoll();
        ragdoll->AddForce();
    }
    haptics::Haptics::Play(haptics::HapticPattern::Failure);
    OnKilled.Invoke(this);
}

void PlayerBase::ChangeOutfitColor(engine::Color color) {
    if (!baseMesh) return;
    auto materials = baseMesh->materials();
    if (materials.size() > kOutfitMaterial) materials[kOutfitMaterial]->SetColor(color);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
