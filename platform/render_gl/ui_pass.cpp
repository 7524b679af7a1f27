/*
 * Draws each canvas by gathering its graphics into the shared batch and flushing it whenever the
 * clip changes. The clips entered are kept as a stack that mirrors the stencil: a pixel may be
 * drawn when its stencil value equals the stack's depth. Mask shapes go through the same batch as
 * visible graphics, with colour writes off, so it has to be empty before a clip is entered or
 * left. Images become rectangles or rounded shapes and texts become glyph quads, both in world
 * space, and the canvas's matrix takes them to the clip space at the flush.
 */
#include "render_gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_layout.h"
#include "render_gl/image_fill.h"
#include "render_gl/image_slices.h"
#include "render_gl/shape_sprites.h"
#include "render_gl/text_glyphs.h"

namespace render_gl {

namespace {

using engine::Matrix4x4;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The stencil takes the pixels a mask's shape covers whole: what a mask clips stays inside the
// shape's smooth edge, and a hole inside a graphic of the same shape drawn over it.
constexpr float kShapeCoverage = 0.99f;

// Where the canvas's world space lands on the screen; nothing when it has no camera to be seen
// through.
std::optional<Matrix4x4> CanvasToClip(const engine::Canvas& canvas) {
    engine::Camera* camera = nullptr;
    switch (canvas.renderMode()) {
        case engine::RenderMode::ScreenSpaceOverlay:
            // Leaves the camera null, which selects the pixel projection below. A camera canvas
            // whose camera is null takes that path too, while a world canvas without one is
            // skipped.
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

// Two triangles sharing the diagonal from the first corner to the opposite one. A negative width
// or height reverses their winding, which does no harm while culling is off.
std::vector<Vector2> Quad(const Rect& r) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}};
}

}  // namespace

// Expects an empty batch, since leftovers would be drawn with the first canvas's matrix. The
// depth, culling and blending state set here is not put back on return.
void UiPass::Draw(const std::vector<engine::Canvas*>& canvases) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: 0.5 over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The clear waits for the first clip of the pass, so a pass without masks never touches the
    // stencil.
    stencilCleared_ = false;
    for (engine::Canvas* canvas : canvases)
        if (std::optional<Matrix4x4> toClip = CanvasToClip(*canvas)) DrawCanvas(*canvas, *toClip);
}

void UiPass::DrawCanvas(const engine::Canvas& canvas, const Matrix4x4& toClip) {
    canvas.CollectDrawList(list_);
    for (const engine::Canvas::DrawList::Entry& entry : list_.entries) {
        // An entry names its innermost clip, or -1 for none. What was gathered belongs to the old
        // clip and must be drawn before the stencil changes; otherwise it would also end up in the
        // mask's own draw.
        if (entry.clip != (clips_.empty() ? -1 : clips_.back())) {
            batch_.Draw(toClip, fontTexture());
            ClipTo(entry.clip, toClip);
        }
        if (entry.drawn) AddGraphic(*entry.graphic, false);
    }
    batch_.Draw(toClip, fontTexture());
    // Clips are indices into this canvas's list, so none may stay entered when the next canvas
    // fills the list anew.
    ClipTo(-1, toClip);
}

// Only the difference between the two chains is redrawn. With 0 and 2 entered and a target 3 whose
// parent is 0, the chain is 0, 3: one clip is shared, 2 is popped, 3 is pushed and the test
// becomes "equal to 2".
void UiPass::ClipTo(int clip, const Matrix4x4& toClip) {
    chain_.clear();
    for (int c = clip; c >= 0; c = list_.clips[static_cast<size_t>(c)].parent)
        chain_.push_back(c);
    std::reverse(chain_.begin(), chain_.end());
    size_t common = 0;
    while (common < clips_.size() && common < chain_.size() && clips_[common] == chain_[common])
        ++common;
    while (clips_.size() > common)
        PopClip();
    for (size_t i = common; i < chain_.size(); ++i) {
        // PushClip reads the stack's size as the depth outside the new clip, so the index is added
        // only afterwards.
        PushClip(list_.clips[static_cast<size_t>(chain_[i])], toClip);
        clips_.push_back(chain_[i]);
    }
    if (clips_.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Graphics test the count but keep it, so overlapping ones do not disturb the clip.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(clips_.size()), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Where every clip entered passes, the stencil holds their count; entering one raises it by one
// where the new clip passes too, leaving lowers it back.
void UiPass::PushClip(const engine::Canvas::DrawList::Clip& clip, const Matrix4x4& toClip) {
    if (!stencilCleared_) {
        // The stencil mask also governs glClear, so all bits are opened first.
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        stencilCleared_ = true;
    }
    const GLint depth = static_cast<GLint>(clips_.size());
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (clip.mask->cutOut()) {
        // All of it, then the shape taken back out.
        StencilScreen(depth, GL_INCR);
        // Pixels of the shape fall from depth + 1 back to depth and then fail the test, so
        // overlapping triangles cannot lower them twice.
        glStencilFunc(GL_EQUAL, depth + 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    } else {
        // A raised pixel no longer equals depth, so it is counted once even where the shape's
        // triangles overlap.
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    // A shape that adds nothing, such as an image of zero width, raises no pixel and hides all its
    // content; cut out, it removes nothing and hides none.
    AddGraphic(*clip.shape, true);
    batch_.Draw(toClip, fontTexture(), kShapeCoverage);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiPass::PopClip() {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Runs while the leaving clip is still on the stack, so the reference is the count inside it.
    // At depth 2, pixels holding 2 go to 1 and those the clip rejected already hold 1 or less.
    StencilScreen(static_cast<GLint>(clips_.size()), GL_DECR);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clips_.pop_back();
}

void UiPass::StencilScreen(GLint ref, GLenum op) {
    glStencilFunc(GL_EQUAL, ref, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, op);
    // In clip space.
    const Vector3 bl{-1, -1, 0}, tl{-1, 1, 0}, tr{1, 1, 0}, br{1, -1, 0};
    batch_.AddTriangle(bl, tl, tr, engine::Color::white());
    batch_.AddTriangle(bl, tr, br, engine::Color::white());
    // The corners are in clip space already, hence the identity matrix, and plain triangles need
    // no font texture. The draw empties the batch, so a mask's shape can follow.
    batch_.Draw(Matrix4x4::identity(), 0);
}

// Graphics of other types add nothing, either to the screen or to the stencil.
void UiPass::AddGraphic(const engine::Graphic& graphic, bool asShape) {
    if (auto* image = dynamic_cast<const engine::Image*>(&graphic))
        AddImage(*image, asShape);
    else if (auto* text = dynamic_cast<const engine::Text*>(&graphic))
        AddText(*text, asShape);
}

void UiPass::AddImage(const engine::Image& image, bool asShape) {
    engine::Color color = image.drawColor();
    const engine::Sprite* sprite = image.sprite().get();
    if (sprite) color = color * sprite->tint;
    // White makes alpha equal to coverage alone, so a mask whose image is fully transparent still
    // clips.
    if (asShape) color = engine::Color::white();
    if (color.a <= 0.0f || !image.rectTransform()) return;
    const Rect rect = image.drawRect();
    // The mapping below divides by both sides. Negative sizes go on and are drawn mirrored.
    if (rect.width == 0.0f || rect.height == 0.0f) return;
    const Matrix4x4 toWorld = image.transform()->localToWorldMatrix();
    const SpriteShape shape = ShapeFor(sprite);

    // Triangles of the rectangle's space; `drawn` of that space shows `shown` of the shape, in
    // the shape's units about its middle.
    auto add = [&](const std::vector<Vector2>& points, Rect drawn, Rect shown, Vector2 half) {
        const float radius = shape.cornerFraction * std::min(half.x, half.y);
        // A piece 100 wide showing 10 units of the sprite has a scale of 0.1: a point 50 from its
        // left edge lies 5 into the shown part.
        const Vector2 scale{shown.width / drawn.width, shown.height / drawn.height};
        for (size_t i = 0; i + 2 < points.size(); i += 3) {
            Vector3 world[3];
            Vector2 local[3];
            for (int k = 0; k < 3; ++k) {
                const Vector2 p = points[i + static_cast<size_t>(k)];
                world[k] = toWorld.MultiplyPoint3x4({p.x, p.y, 0});
                local[k] = {shown.x + (p.x - drawn.x) * scale.x,
                            shown.y + (p.y - drawn.y) * scale.y};
            }
            if (shape.kind == SpriteShape::Kind::Rectangle)
                batch_.AddTriangle(world[0], world[1], world[2], color);
            else
                batch_.AddShapeTriangle(world, local, half, radius, color);
        }
    };

    using Type = engine::Image::Type;
    // A sliced image whose sprite has no border falls through and is stretched whole.
    if (sprite && sprite->size.x > 0 && sprite->size.y > 0 &&
        ((image.type() == Type::Sliced && sprite->hasBorder()) || image.type() == Type::Tiled)) {
        // Each piece shows its part of the shape at the sprite's own size.
        const Vector2 half = sprite->size * 0.5f;
        for (const SpritePiece& piece : SlicePieces(rect, *sprite, image.type() == Type::Tiled))
            add(Quad(piece.rect), piece.rect, piece.sprite, half);
        return;
    }
    // The whole shape over the rectangle.
    const Rect centred{-rect.width * 0.5f, -rect.height * 0.5f, rect.width, rect.height};
    // The radius comes from the smaller half, which must not be negative. A circle over 200 by 40
    // gets halves of 100 and 20 and a radius of 20, hence a pill.
    const Vector2 half{std::fabs(rect.width) * 0.5f, std::fabs(rect.height) * 0.5f};
    if (image.type() == Type::Filled)
        add(FillTriangles(rect, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                          image.fillClockwise()),
            rect, centred, half);
    else
        add(Quad(rect), rect, centred, half);
}

void UiPass::AddText(const engine::Text& text, bool asShape) {
    if (!font_ || text.text().empty()) return;
    const engine::Color color = asShape ? engine::Color::white() : text.drawColor();
    if (color.a <= 0.0f) return;
    const engine::TextLayout& layout = text.layout();
    // Parsed with the text's own rich-text setting, because characters and layout cells are paired
    // by index.
    const std::u32string characters =
        engine::ParseRichText(text.text(), text.richText()).characters;
    AddTextGlyphs(batch_, *font_, characters, layout.characters, text.fontSize(),
                  text.transform()->localToWorldMatrix(), color);
}

}  // namespace render_gl
