/*
 * Builds small stages in code for the tile, floor and obstacle tests, without loading the real
 * level. Tile and Group make single pieces, while Floor and Obstacles put them under a controller
 * and call Init last, because the controllers collect their children there. Pieces made on their
 * own still need their Init from the test. Tiles share one top material, created in SetUp, so a
 * test can tell whether a tile changed its own copy or the common one. RunSeconds moves game time
 * forward between checks.
 */
#include "stage_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "tween/tween_animation.h"

namespace stagetest {

void StageTest::SetUp() {
    WorldTest::SetUp();
    // A fixed seed gives the same random draws on every run, which the test of the random group
    // choice needs.
    engine::Random::InitState(11);
    sharedTop = std::make_shared<engine::Material>("Top");
    sharedTop->SetColor(kTopColor);
}

Platform* StageTest::Tile(engine::Transform* parent, float z, bool fenceUp, bool fence, bool top) {
    auto* tile = engine::GameObject::Create("Tile", parent);
    tile->transform()->SetLocalPosition({0, 0, z});
    auto* renderer = tile->AddComponent<engine::MeshRenderer>();
    // Order matters: the side takes index 0 and the top index 1. Without a top the list ends after
    // the side.
    std::vector<std::shared_ptr<engine::Material>> materials{
        std::make_shared<engine::Material>("Side")};
    if (top) materials.push_back(sharedTop);
    renderer->SetSharedMaterials(materials);
    if (fence) {
        // Created before the rail so that it is child 0, the place where Platform and FenceOf
        // look. A tile built without a fence gets no rail either and so has no children at all.
        auto* fenceObject = engine::GameObject::Create("Fence", tile->transform());
        fenceObject->transform()->SetLocalPosition({0, kFenceRestY, 1.2f});
        fenceObject->transform()->SetLocalEulerAngles({0, 90, 0});
        fenceObject->SetActive(fenceUp);
        engine::GameObject::Create("Rail", tile->transform());
    }
    auto* platform = tile->AddComponent<Platform>();
    platform->blinkColor = kBlinkColor;
    return platform;
}

PlatformController* StageTest::Floor(int count) {
    auto* floor = engine::GameObject::Create("Floor")->AddComponent<PlatformController>();
    for (int i = 0; i < count; ++i)
        Tile(floor->transform(), 2.4f * i, i == count - 1);
    floor->Init(nullptr);
    return floor;
}

ObstacleGroup* StageTest::Group(engine::Transform* parent, engine::Vector3 authoredAt) {
    auto* group = engine::GameObject::Create("Group", parent);
    group->transform()->SetLocalPosition(authoredAt);
    return group->AddComponent<ObstacleGroup>();
}

ObstacleRotatingBar* StageTest::Bar(ObstacleGroup* group) {
    auto* bar = engine::GameObject::Create("Bar", group->transform());
    auto* animation = bar->AddComponent<tween::TweenAnimation>();
    tween::TweenAnimationSettings settings;
    settings.property = tween::TweenProperty::LocalRotation;
    settings.mode = tween::TweenValueMode::By;
    settings.value = {0, 360, 0};
    settings.rotateMode = tween::RotateMode::Beyond360;
    // A full turn of 360 degrees in 4 seconds at even speed is 90 degrees a second, repeated
    // without end. Autoplay is off, so the bar rests until its group starts it.
    settings.duration = 4;
    settings.ease = tween::Ease::Linear;
    settings.loops = -1;
    settings.autoPlay = false;
    animation->SetSettings(settings);
    auto* obstacle = bar->AddComponent<ObstacleRotatingBar>();
    obstacle->rotationAnimation = animation;
    return obstacle;
}

ObstacleWall* StageTest::Wall(ObstacleGroup* group) {
    return engine::GameObject::Create("Wall", group->transform())->AddComponent<ObstacleWall>();
}

ObstacleController* StageTest::Obstacles(int count) {
    auto* controller = engine::GameObject::Create("Obstacles")->AddComponent<ObstacleController>();
    for (int i = 0; i < count; ++i)
        Wall(Group(controller->transform()));
    controller->Init();
    return controller;
}

void StageTest::RunSeconds(float seconds) {
    const float end = engine::Time::time() + seconds;
    // Game time is a sum of float steps and can end a hair short of the target. The small
    // tolerance keeps that from costing another frame.
    engine::World::RunUntil([end] { return engine::Time::time() >= end - 1e-4f; });
}

engine::GameObject* StageTest::FenceOf(Platform* tile) {
    // Only for tiles built with a fence, which is then their first child.
    return tile->transform()->GetChild(0)->gameObject();
}

float StageTest::LocalY(const engine::Component* component) {
    return component->transform()->localPosition().y;
}

}  // namespace stagetest
