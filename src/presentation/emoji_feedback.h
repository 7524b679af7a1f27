#pragma once
// A feedback that pops up an emoji: the sprite of its kind from its list.

#include <vector>

#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "presentation/base_feedback.h"

namespace Lumoworks::FeedbackSystem {

enum class EmojiType {
    BeamingFace = 0,
    HeartEyes = 1,
    NerdFace = 2,
    PartyFace = 3,
    SmilingFace = 4,
    CryingFace = 5,
    RollingEyes = 6,
    LoudlyCrying = 7,
    WearyFace = 8
};

struct EmojiDetail {
    engine::SpriteRef emojiSprite;
    EmojiType type = EmojiType::BeamingFace;
};

class EmojiFeedback : public BaseFeedback {
  public:
    // Editor-set.
    engine::Ref<engine::Image> image;
    std::vector<EmojiDetail> emojiSprites;

    const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
    void SetEmojiSprites(std::vector<EmojiDetail> value) { emojiSprites = std::move(value); }
    // Only stores the kind; the next show draws it.
    void SetEmoji(EmojiType type) { emojiType = type; }

    void SetDefaults() override;

  protected:
    // The image shows the first sprite of the kind; none when the list has no such entry.
    void PreAppear() override;

    EmojiType emojiType = EmojiType::CryingFace;
};

}  // namespace Lumoworks::FeedbackSystem
