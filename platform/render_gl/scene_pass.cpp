/*
 * Draws the loaded scenes as one camera sees them. Draw first gathers the components in one walk,
 * then turns the visible meshes into draw items, one for each material, split into opaque and
 * see-through. Opaque items go first and fill the depth buffer; see-through ones follow, sorted by
 * distance, testing depth without writing it. Lines, particles, texts and sprites are then
 * collected in the shared shape batch and drawn in one call with the same view-projection matrix.
 * The depth mask is changed on the way and must be on again at the end.
 */
#include "render_gl/scene_pass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "render_gl/world_shapes.h"

namespace render_gl {

namespace {

using engine::Matrix4x4;
using engine::Vector3;

// A surface squarely facing the light gets 0.5 + 0.6 = 1.1 times its colour, one turned away from
// it 0.5.
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.6f;

// Normals are brought into world space, where the light direction is given too.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Saturation 0 leaves only the grey value and 1 the full colour. Emission is added after the
// lighting, so it shows in shade as well, and alpha is touched by neither.
const char* kFragmentShader = R"(#version 330 core
uniform vec4 uColor;
uniform float uSaturation;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform float uDiffuse;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float light = uAmbient + uDiffuse * max(dot(n, -uLightDirection), 0.0);
    vec4 base = uColor * vColor;
    float grey = dot(base.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tinted = mix(vec3(grey), base.rgb, uSaturation);
    fragColor = vec4(tinted * light + uEmission, base.a);
}
)";

struct DrawItem {
    // Borrowed from the mesh cache for the length of one Draw. Looking up further meshes adds to
    // an unordered_map, which does not move the entries it already holds.
    const GpuMesh* mesh;
    Matrix4x4 model;
    Matrix4x4 normalMatrix;
    bool mirrored;
    SurfaceLook look;
    float distance;
};

// Determinant of the rotation and scale part, leaving out the translation. Its sign tells
// mirroring: a scale of (-1, 1, 1) gives -1, a scale of (2, 2, 2) gives 8.
float Determinant3x3(const Matrix4x4& m) {
    return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[1][2] * m.m[2][1]) -
           m.m[0][1] * (m.m[1][0] * m.m[2][2] - m.m[1][2] * m.m[2][0]) +
           m.m[0][2] * (m.m[1][0] * m.m[2][1] - m.m[1][1] * m.m[2][0]);
}

// What the pass finds in the loaded scenes, in one walk.
struct SceneContents {
    // The shared pointer keeps the mesh alive until the pass is done with it; the other lists hold
    // plain pointers that are good only while the scene stays unchanged.
    std::vector<std::pair<const engine::Renderer*, std::shared_ptr<engine::Mesh>>> meshes;
    std::vector<const engine::LineRenderer*> lines;
    std::vector<const engine::ParticleSystem*> particles;
    std::vector<const engine::TextMesh*> texts;
    std::vector<const engine::SpriteRenderer*> sprites;
};

SceneContents Gather() {
    SceneContents out;
    for (engine::GameObject* object : engine::AllGameObjects()) {
        if (!object->alive() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            engine::Component* c = component.get();
            if (!c->alive() || !c->enabled()) continue;
            if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(c)) {
                auto* filter = object->GetComponent<engine::MeshFilter>();
                // A mesh renderer takes its mesh from the filter on the same object; without one
                // it is left out.
                if (filter && filter->sharedMesh())
                    out.meshes.emplace_back(renderer, filter->sharedMesh());
            } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(c)) {
                if (skinned->sharedMesh()) out.meshes.emplace_back(skinned, skinned->sharedMesh());
            } else if (auto* line = dynamic_cast<engine::LineRenderer*>(c)) {
                out.lines.push_back(line);
            } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(c)) {
                if (particles->particleCount() > 0) out.particles.push_back(particles);
            } else if (auto* text = dynamic_cast<engine::TextMesh*>(c)) {
                out.texts.push_back(text);
            } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c)) {
                out.sprites.push_back(sprite);
            }
        }
    }
    return out;
}

}  // namespace

SurfaceLook LookOf(const engine::Material* material) {
    SurfaceLook look;
    if (!material) return look;
    look.color = material->color();
    // Asked for first, so that a material without the property keeps the default of 1.
    if (material->HasProperty("_Saturation"))
        look.saturation = std::clamp(material->GetFloat("_Saturation"), 0.0f, 1.0f);
    engine::Color emission = material->GetColor("_EmissionColor");
    look.emission = {emission.r, emission.g, emission.b};
    return look;
}

ScenePass::ScenePass(MeshCache& meshes, ShapeBatch& batch, FontAtlas* font)
    : meshes_(meshes), batch_(batch), font_(font), lit_("lit", kVertexShader, kFragmentShader) {}

void ScenePass::Draw(const engine::Camera& camera) {
    glClear(GL_DEPTH_BUFFER_BIT);
    // Matrices act on column vectors, so the right-hand one, world to camera, applies first.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const auto planes = camera.CalculateFrustumPlanes();
    const Vector3 eye = camera.transform()->position();
    SceneContents scene = Gather();

    std::vector<DrawItem> opaque, seeThrough;
    for (auto& [renderer, mesh] : scene.meshes) {
        // Tested before the cache is asked, so a mesh that has not come into view costs no upload.
        if (mesh->triangles.empty() || !engine::Camera::TestPlanesAABB(planes, renderer->bounds()))
            continue;
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        const float determinant = Determinant3x3(model);
        // Such a matrix has no usable inverse for the normals. A scale of 0.00005 on all axes
        // gives 1.25e-13 and is skipped.
        if (std::fabs(determinant) < 1e-12f) continue;  // flattened to nothing
        const GpuMesh& gpu = meshes_.Get(mesh);
        // The inverse transpose keeps normals at right angles to their surface under uneven scale:
        // stretching x by 2 halves the normal's x. The fragment shader restores the length.
        const Matrix4x4 normalMatrix = model.inverse().transpose();
        const float distance = Vector3::Distance(eye, renderer->bounds().center);
        // A mesh drawn with several materials is drawn once with each, in order.
        auto materials = renderer->sharedMaterials();
        // The null entry gets the default look, so a renderer without materials is still drawn, in
        // white.
        if (materials.empty()) materials.push_back(nullptr);
        for (const auto& material : materials) {
            DrawItem item{&gpu,    model, normalMatrix, determinant < 0, LookOf(material.get()),
                          distance};
            (item.look.color.a < 1.0f ? seeThrough : opaque).push_back(item);
        }
    }
    // Items of one renderer have equal distances; the stable sort keeps their materials in order.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a mesh's second material can draw over its first.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Alpha has its own factors so that it builds up: 0.5 over an opaque 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without a working shader the meshes are left out, but the shapes below are still drawn.
    if (lit_.valid()) {
        lit_.Use();
        lit_.Set("uViewProjection", viewProjection);
        lit_.Set("uLightDirection", kLightDirection.normalized());
        lit_.Set("uAmbient", kAmbient);
        lit_.Set("uDiffuse", kDiffuse);
        auto draw = [this](const DrawItem& item) {
            // Triangles run clockwise seen from the front; a mirroring transform turns them.
            glFrontFace(item.mirrored ? GL_CCW : GL_CW);
            lit_.Set("uModel", item.model);
            lit_.Set3x3("uNormalMatrix", item.normalMatrix);
            lit_.Set("uColor", item.look.color);
            lit_.Set("uSaturation", item.look.saturation);
            lit_.Set("uEmission", item.look.emission);
            glBindVertexArray(item.mesh->vao);
            glDrawArrays(GL_TRIANGLES, 0, item.mesh->vertexCount);
        };
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (const DrawItem& item : opaque)
            draw(item);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : seeThrough)
            draw(item);
        glBindVertexArray(0);
    }

    // Lines, particles, texts and sprites: both sides, behind what is nearer, over the rest.
    glDisable(GL_CULL_FACE);
    // Set again because the mesh part, which also sets it, may have been skipped.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    const Viewer viewer{eye, camera.transform()->rotation()};
    for (const auto* line : scene.lines)
        AddLine(batch_, *line, viewer);
    int particleBudget = engine::QualitySettings::current().particleBudget;
    for (const auto* particles : scene.particles)
        AddParticles(batch_, *particles, viewer, particleBudget);
    if (font_)
        for (const auto* text : scene.texts)
            AddTextMesh(batch_, *font_, *text, viewer);
    for (const auto* sprite : scene.sprites)
        AddSprite(batch_, *sprite);
    batch_.Draw(viewProjection, font_ ? font_->texture() : 0);
    // glClear obeys the depth mask; left off, the next pass could not clear the depth.
    glDepthMask(GL_TRUE);
}

}  // namespace render_gl
