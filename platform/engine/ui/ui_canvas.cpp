#include "engine/ui/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

namespace {
// Every canvas on the parents of the object is enabled.
bool ParentsCanvasesEnabled(const Transform* transform) {
    for (const Transform* t = transform->parent(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

// Walks the batch's graphics in draw order; `clip` is the innermost clip over the object, and
// clips are gathered only into a list that is given one.
void CollectGraphics(Transform* transform, bool start, int clip, std::vector<Graphic*>* graphics,
                     Canvas::DrawList* list) {
    GameObject* object = transform->gameObject();
    if (!object->activeSelf() || !object->alive()) return;
    if (!start)
        if (Canvas* nested = object->GetComponent<Canvas>())
            if (!nested->enabled() || nested->overrideSorting()) return;
    const Mask* mask = nullptr;
    if (list)
        if (const Mask* m = object->GetComponent<Mask>(); m && m->enabled()) mask = m;
    const Graphic* shape = nullptr;
    for (const auto& component : object->components()) {
        Graphic* g = component->alive() ? ComponentCast<Graphic>(component.get()) : nullptr;
        if (!g || !g->enabled()) continue;
        if (graphics) graphics->push_back(g);
        if (!list) continue;
        const bool isShape = mask && !shape;
        if (isShape) shape = g;
        list->entries.push_back({g, clip, !isShape || mask->showMaskGraphic()});
    }
    if (shape) {
        list->clips.push_back({mask, shape, clip});
        clip = static_cast<int>(list->clips.size()) - 1;
    }
    for (Transform* child : transform->children())
        CollectGraphics(child, false, clip, graphics, list);
}
}  // namespace

RenderMode Canvas::renderMode() const {
    return rootCanvas()->renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Fit();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Fit();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (CanvasScaler* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor();
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0)) {
        Log::Warning(fmt::format("Canvas on {}: scale factor {} is not positive; kept {}", name(),
                                 factor, scaleFactor_));
        return;
    }
    scaleFactor_ = factor;
    Fit();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(transform());
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.get();
        case RenderMode::WorldSpace:
            return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::Fit() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    float scale = scaleFactor();
    Vector2 size(static_cast<float>(Screen::width()) / scale,
                 static_cast<float>(Screen::height()) / scale);
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);

    Camera* camera = worldCamera_.get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
        Transform* eye = camera->transform();
        float worldHeight =
            camera->orthographic()
                ? 2.0f * camera->orthographicSize()
                : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
        float k = size.y > 0 ? worldHeight / size.y : 1.0f;
        rt->SetPosition(eye->position() + eye->forward() * planeDistance_);
        rt->SetRotation(eye->rotation());
        rt->SetLocalScale({k, k, k});
    } else {
        rt->SetPosition({static_cast<float>(Screen::width()) * 0.5f,
                         static_cast<float>(Screen::height()) * 0.5f, 0.0f});
        rt->SetRotation(Quaternion::identity());
        rt->SetLocalScale({scale, scale, scale});
    }
}

void Canvas::UpdateRoot() {
    Fit();
    if (!layoutDirty_) return;
    // A change the rebuild makes marks again, so the next update rebuilds once more until the
    // layout settles.
    layoutDirty_ = false;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) c->UpdateRoot();
}

void Canvas::Awake() {
    if (!rectTransform())
        Log::Error("Canvas on " + name() +
                   " needs a RectTransform (create its object with CreateWith<RectTransform>)");
}

void Canvas::OnEnable() {
    Fit();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) UpdateRoot();
}

std::vector<Canvas*> Canvas::SortingCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        float depth;
        int order;
    };
    std::vector<Entry> entries;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !(c->isRootCanvas() || c->overrideSorting())) continue;
        if (!ParentsCanvasesEnabled(c->transform())) continue;
        Camera* camera = c->eventCamera();
        bool overlay = c->renderMode() != RenderMode::WorldSpace && !camera;
        entries.push_back({c, overlay, camera ? camera->depth() : 0.0f, c->sortingOrder()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (!a.overlay && a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries)
        out.push_back(e.canvas);
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    CollectGraphics(transform(), true, -1, &out, nullptr);
    return out;
}

void Canvas::CollectDrawList(DrawList& out) const {
    out.entries.clear();
    out.clips.clear();
    CollectGraphics(transform(), true, -1, nullptr, &out);
}

}  // namespace engine
