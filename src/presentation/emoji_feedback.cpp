/*
 * Chooses the sprite for the current emoji kind each time the feedback is about to appear.
 */
#include "presentation/emoji_feedback.h"

#include <algorithm>

namespace Lumoworks::FeedbackSystem {

void EmojiFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    emojiType = EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    if (!image) return;
    // Searched at each show, so a kind or list changed since the last one takes effect.
    auto found = std::find_if(emojiSprites.begin(), emojiSprites.end(),
                              [this](const EmojiDetail& d) { return d.type == emojiType; });
    image->SetSprite(found != emojiSprites.end() ? found->emojiSprite : nullptr);
}

}  // namespace Lumoworks::FeedbackSystem
