#pragma once
// The look of loading: a caption, the progress bar and a small dot below them, on the loading
// screen of the bootstrap scene and on the loading panel that covers the later scene loads, so
// that the hand-over from one to the other shows no change.

#include "engine/core/transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "framework/loading/progress_bar.h"

namespace content {

struct LoadingView {
    engine::RectTransform* root = nullptr;
    Lumoworks::Framework::ProgressBar* bar = nullptr;
    engine::Image* dot = nullptr;
};

// Builds the view on a full-screen canvas of the game's reference size. The bar's colours come
// from the framework's settings that it is given (injected in the bootstrap scene).
LoadingView BuildLoadingView(engine::Transform* canvas);

}  // namespace content
