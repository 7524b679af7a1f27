/*
 * Starts an endless rotation tween on the icon's own transform.
 */
#include "flow/loading_icon.h"

#include "engine/core/transform.h"
#include "tween/transform_tweens.h"

namespace Lumoworks::MiniGames {

void LoadingIcon::Start() {
    // Without this, a second Start would leave two endless sequences turning the same transform.
    rotateSequence.Kill();
    rotateSequence =
        tween::NewSequence()
            .Append(tween::DOLocalRotate(transform(), engine::Vector3(0.0f, 0.0f, 360.0f), 1.0f,
                                         tween::RotateMode::Beyond360)
                        .SetEase(tween::Ease::Linear))
            .SetLoops(-1, tween::LoopType::Restart)
            .SetUpdate(true)
            .SetTarget(*this);
}

}  // namespace Lumoworks::MiniGames
