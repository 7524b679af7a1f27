#pragma once
// The menu of the Won state: pays the level reward with the flying currency, then reloads.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/resources.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_menu.h"

namespace Lumoworks::MenuSystem {

class GameWonMenu : public BaseMenu {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> conffeties;
    std::vector<engine::SpriteRef> emojis;
    engine::Ref<engine::Image> emojiImage;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Text> multiplierText;

    engine::Text* MultiplierText() const { return multiplierText.get(); }
    // "x" and the count: x3.
    void SetText(int count);
    void PlayEmoji();
    // Pays the level reward once; the game scene reloads when the last piece has landed.
    void OnPlayButtonClick();

    void OnDestroy() override;

  protected:
    void PreAppear() override;
    void PostDisappear() override;

  private:
    void KillEmojiTweens();

    bool isClicked = false;
};

}  // namespace Lumoworks::MenuSystem
