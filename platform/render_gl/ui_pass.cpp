#include "render_gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_layout.h"
#include "render_gl/image_fill.h"
#include "render_gl/shape_sprites.h"
#include "render_gl/text_glyphs.h"

namespace render_gl {

namespace {

using engine::Matrix4x4;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Where the canvas's world space lands on the screen; nothing when it has no camera to be seen
// through.
std::optional<Matrix4x4> CanvasToClip(const engine::Canvas& canvas) {
    engine::Camera* camera = nullptr;
    switch (canvas.renderMode()) {
        case engine::RenderMode::ScreenSpaceOverlay:
            break;
        case engine::RenderMode::ScreenSpaceCamera:
            camera = canvas.rootCanvas()->worldCamera();
            break;
        case engine::RenderMode::WorldSpace:
            camera = canvas.rootCanvas()->eventCamera();
            if (!camera) return std::nullopt;
            break;
    }
    if (camera) return camera->projectionMatrix() * camera->worldToCameraMatrix();
    // An overlay's world space is the screen's pixels.
    return Matrix4x4::Ortho(0, static_cast<float>(engine::Screen::width()), 0,
                            static_cast<float>(engine::Screen::height()), -100000, 100000);
}

}  // namespace

void UiPass::Draw() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const GLuint fontTexture = font_ ? font_->texture() : 0;
    for (engine::Canvas* canvas : engine::Canvas::SortingCanvasesInDrawOrder()) {
        std::optional<Matrix4x4> toClip = CanvasToClip(*canvas);
        if (!toClip) continue;
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (auto* image = dynamic_cast<engine::Image*>(graphic))
                AddImage(*image);
            else if (auto* text = dynamic_cast<engine::Text*>(graphic))
                AddText(*text);
        }
        batch_.Draw(*toClip, fontTexture);
    }
}

void UiPass::AddImage(const engine::Image& image) {
    engine::Color color = image.drawColor();
    const engine::Sprite* sprite = image.sprite().get();
    if (sprite) color = color * sprite->tint;
    if (color.a <= 0.0f || !image.rectTransform()) return;
    const Rect rect = image.drawRect();
    if (rect.width == 0.0f || rect.height == 0.0f) return;
    const Matrix4x4 toWorld = image.transform()->localToWorldMatrix();

    std::vector<Vector2> points;
    if (image.type() == engine::Image::Type::Filled) {
        points = FillTriangles(rect, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                               image.fillClockwise());
    } else {
        const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
        points = {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
    }

    const SpriteShape shape = ShapeFor(sprite);
    const Vector2 centre = rect.center();
    const Vector2 half{std::fabs(rect.width) * 0.5f, std::fabs(rect.height) * 0.5f};
    const float radius = shape.cornerFraction * std::min(half.x, half.y);
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        Vector3 world[3];
        Vector2 local[3];
        for (int k = 0; k < 3; ++k) {
            const Vector2 p = points[i + static_cast<size_t>(k)];
            world[k] = toWorld.MultiplyPoint3x4({p.x, p.y, 0});
            local[k] = {p.x - centre.x, p.y - centre.y};
        }
        if (shape.kind == SpriteShape::Kind::Rectangle)
            batch_.AddTriangle(world[0], world[1], world[2], color);
        else
            batch_.AddShapeTriangle(world, local, half, radius, color);
    }
}

void UiPass::AddText(const engine::Text& text) {
    if (!font_ || text.text().empty()) return;
    const engine::Color color = text.drawColor();
    if (color.a <= 0.0f) return;
    const engine::TextLayout& layout = text.layout();
    const std::u32string characters =
        engine::ParseRichText(text.text(), text.richText()).characters;
    AddTextGlyphs(batch_, *font_, characters, layout.characters, text.fontSize(),
                  text.transform()->localToWorldMatrix(), color);
}

}  // namespace render_gl
