/*
 * Builds the caption, progress bar and dot under one root and hands back pointers to the root, bar
 * and dot. The fill and the shine are children of the bar's track, so the bar moves as one piece.
 * The caller finishes the job: the main scene gives the bar its settings and adds a fade to the
 * root.
 */
#include "content/loading_view.h"

#include "content/palette.h"
#include "content/ui_builders.h"
#include "engine/io/resources.h"
#include "framework/loading/progress_bar_shine_effect.h"

namespace content {

namespace {

namespace fw = Lumoworks::Framework;

constexpr engine::Vector2 kBarSize{640, 36};

// A rounded track, a fill growing from its left end over it, and a shine sweeping from end to end
// inside the track.
fw::ProgressBar* BuildProgressBar(engine::Transform* parent) {
    const engine::SpriteRef pill = engine::Resources::LoadSprite("LoadingBar");
    engine::Image* track = ui::CentredImage("Bar", parent, kBarSize, kMutedInk, {0, -20});
    track->SetSprite(pill);
    engine::Image* fill = ui::CentredImage("Filler", track->transform(), kBarSize, kGoGreen);
    fill->SetSprite(pill);
    // As a horizontally filled image, the fill keeps the full size of the track and shows a part
    // of itself.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    auto* bar = track->gameObject()->AddComponent<fw::ProgressBar>();
    bar->filler = fill;
    bar->backgroundImage = track;
    bar->fillerImage = fill;
    constexpr engine::Vector2 kShineSize{60, kBarSize.y};
    engine::Image* shine =
        ui::CentredImage("Shine", track->transform(), kShineSize, {1, 1, 1, 0.35f});
    shine->SetSprite(pill);
    auto* sweep = shine->gameObject()->AddComponent<fw::ProgressBarShineEffect>();
    // The shine's centre stops half its width before the track's end: (640 - 60) / 2 = 290, and
    // 290 + 30 = 320 is exactly half the track. The start mirrors it at -290.
    sweep->end = (kBarSize.x - kShineSize.x) / 2;
    sweep->start = -sweep->end;
    return bar;
}

}  // namespace

LoadingView BuildLoadingView(engine::Transform* canvas) {
    LoadingView view;
    // The offsets of the parts count from this root's centre: caption 70 above, bar 20 below, dot
    // 90 below.
    view.root = ui::Centred("Loading", canvas, {760, 200}, {0, -500});
    ui::Label("Caption", view.root, "Loading...", 48, {760, 80}, {0, 70});
    view.bar = BuildProgressBar(view.root);
    view.dot = ui::CentredImage("Spinner", view.root, {28, 28}, kMutedInk, {0, -90});
    view.dot->SetSprite(engine::Resources::LoadSprite("LoadingDot"));
    return view;
}

}  // namespace content
