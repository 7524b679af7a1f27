#pragma once
// The riders-left display: the count, "/target", a ring filled by target / count, a punch of
// the count and an optional burst each time it changes.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "tween/sequence.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::Bump {

class CharacterCounter : public engine::Component {
  public:
    // Editor-set; the burst is optional.
    engine::Ref<engine::Text> totalCountText;
    engine::Ref<engine::Text> targetCountText;
    engine::Ref<engine::Image> fillImage;
    engine::TemplateRef countChangeParticlePrefab;
    engine::Ref<engine::Transform> countChangeParticleParent;

    tween::Sequence fillImageSequence;
    tween::Sequence circleSequence;

    void SetCountText(int totalCount, int targetCount);
    // target / total; 1 when there is no rider to count.
    float FillAmountCalculate(int totalCount, int targetCount) const;
};

}  // namespace Lumoworks::MiniGames::Bump
