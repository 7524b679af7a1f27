/*
 * Checks the tracker's pause and quit events, its behaviour as a singleton, the frame rate the
 * application service picks, survival of a scene unload, the drag threshold and the build target.
 * The lifecycle fixture records events as strings in the order raised, so a test can compare the
 * whole list and catch a missing, repeated or misplaced event. Where a test destroys an object, it
 * steps the world before looking for that object by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/adapting_event_system_drag_threshold.h"
#include "core/application_service.h"
#include "core/application_tracker.h"
#include "core/dont_destroy_on_load.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using Lumoworks::ApplicationSystem::ApplicationService;
using Lumoworks::ApplicationSystem::ApplicationTracker;

class ApplicationLifecycleTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        pauseToken = ApplicationTracker::OnPause().Subscribe([this] { events.push_back("pause"); });
        quitToken = ApplicationTracker::OnQuit().Subscribe([this] { events.push_back("quit"); });
    }
    // The callbacks capture this fixture, so they are removed before it goes, and ahead of the
    // base teardown so that nothing raised there reaches events.
    void TearDown() override {
        ApplicationTracker::OnPause().Unsubscribe(pauseToken);
        ApplicationTracker::OnQuit().Unsubscribe(quitToken);
        WorldTest::TearDown();
    }
    std::vector<std::string> events;
    engine::EventToken pauseToken = 0, quitToken = 0;
};

TEST_F(ApplicationLifecycleTest, TrackerLivesInThePersistentSceneUnderItsSingletonName) {
    ApplicationTracker::Initialize();
    ASSERT_TRUE(ApplicationTracker::HasInstance());
    auto* tracker = ApplicationTracker::Instance();
    EXPECT_EQ(tracker->gameObject()->name(), "ApplicationTracker (Singleton)");
    EXPECT_EQ(tracker->gameObject()->scene(), engine::SceneManager::persistentScene());
    EXPECT_EQ(ApplicationTracker::Instance(), tracker);
}

TEST_F(ApplicationLifecycleTest, PauseThenQuitRaiseEachOnceAndALaterQuitPathRaisesNothing) {
    ApplicationTracker::Initialize();
    engine::World::SetPaused(true);
    // Resuming raises nothing of its own: the list below holds a single pause.
    engine::World::SetPaused(false);
    engine::World::Shutdown();  // quitting notice, then the tracker's destruction
    // The quitting notice and the destruction could each raise quit; the single entry shows that
    // the second path stays silent.
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(ApplicationTracker::IsQuitting());
}

TEST_F(ApplicationLifecycleTest, InstanceAfterDestructionIsNullAndCreatesNothing) {
    ApplicationTracker::Initialize();
    engine::Destroy(ApplicationTracker::Instance()->gameObject());
    engine::World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"quit"})) << "its destruction raises quit";
    // The capture starts after the destruction, so the count covers the Instance call alone.
    engine::LogCapture log;
    EXPECT_EQ(ApplicationTracker::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] Instance 'Lumoworks.ApplicationSystem.ApplicationTracker' "
                        "already destroyed. Returning null."),
              1);
    EXPECT_EQ(engine::GameObject::Find("ApplicationTracker (Singleton)"), nullptr);
}

TEST_F(ApplicationLifecycleTest, InstanceInTheFrameOfTheDestructionIsNullToo) {
    ApplicationTracker::Initialize();
    engine::Destroy(ApplicationTracker::Instance()->gameObject());
    engine::LogCapture log;
    // No World::Step has run since Destroy, so the tracker must count as gone from that call on,
    // not from the end of the frame.
    EXPECT_EQ(ApplicationTracker::Instance(), nullptr);
    EXPECT_FALSE(ApplicationTracker::HasInstance());
    EXPECT_EQ(log.Count("already destroyed. Returning null."), 1);
    engine::World::Step();
    EXPECT_EQ(engine::GameObject::Find("ApplicationTracker (Singleton)"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(ApplicationTracker::IsShuttingDown());
}

TEST_F(ApplicationLifecycleTest, DuplicateRemovesItselfWithoutShuttingTheRealOneDown) {
    ApplicationTracker::Initialize();
    auto* real = ApplicationTracker::Instance();
    engine::LogCapture log;
    auto* other = engine::GameObject::Create("other");
    // The duplicate sits on an object of its own, so the checks can tell removal of the component
    // from removal of the object.
    other->AddComponent<ApplicationTracker>();
    engine::World::Step();
    EXPECT_EQ(
        log.Count("Another instance of ApplicationTracker already exists! Destroying self..."), 1);
    EXPECT_EQ(other->GetComponent<ApplicationTracker>(), nullptr);
    EXPECT_TRUE(other->alive()) << "the scene object stays";
    EXPECT_TRUE(ApplicationTracker::HasInstance());
    EXPECT_EQ(ApplicationTracker::Instance(), real);
    EXPECT_TRUE(events.empty()) << "no early quit";
    EXPECT_FALSE(ApplicationTracker::IsQuitting());
}

TEST_F(ApplicationLifecycleTest, NotPlayingAnyMoreRaisesQuitFromTheFrameCheck) {
    ApplicationTracker::Initialize();
    engine::Application::SetPlaying(false);
    // The first step lets the tracker notice that play has ended; the second shows that it does
    // not raise quit again.
    engine::World::Step();
    engine::World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"quit"}));
}

TEST_F(ApplicationLifecycleTest, FrameRateFollowsTheDevice) {
    struct Case {
        int cores;
        int width;
        engine::DeviceType type;
        int fps;
    };
    // In these cases 30 goes only to a handheld with one core and a width of 600 or less: 720
    // wide, a second core or a desktop each gives 60.
    for (const Case& c : {Case{1, 720, engine::DeviceType::Handheld, 60},
                          Case{1, 480, engine::DeviceType::Handheld, 30},
                          Case{1, 600, engine::DeviceType::Handheld, 30},
                          Case{2, 480, engine::DeviceType::Handheld, 60},
                          Case{1, 480, engine::DeviceType::Desktop, 60}}) {
        engine::SystemInfo::SetDevice(c.cores, c.type, "test");
        engine::Screen::SetResolution(c.width, 1280, 300);
        auto* go = engine::GameObject::Create("app");
        go->AddComponent<ApplicationService>();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps) << c.cores << " " << c.width;
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
        EXPECT_EQ(tween::Tweens::tweensCapacity(), 250);
        EXPECT_EQ(tween::Tweens::sequencesCapacity(), 100);
        // Removed with a step before the next case, so that each case adds a new service under its
        // own device settings.
        engine::Destroy(go);
        engine::World::Step();
    }
}

TEST_F(ApplicationLifecycleTest, DontDestroyOnLoadSurvivesTheSceneUnload) {
    engine::SceneManager::Register("s/Level.scene", [](engine::Scene&) {
        engine::GameObject::Create("keeper")
            ->AddComponent<Lumoworks::Utilities::DontDestroyOnLoad>();
        engine::GameObject::Create("plain");
    });
    engine::SceneManager::LoadScene("Level");
    engine::SceneManager::UnloadSceneAsync("Level");
    // The unload is asynchronous, so frames must pass before the lookups; plain is the control
    // that shows the scene's own objects really went.
    engine::World::RunFrames(3);
    EXPECT_NE(engine::GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("plain"), nullptr);
}

}  // namespace

namespace {

using Lumoworks::Utilities::AdaptingEventSystemDragThreshold;

class DragThresholdTest : public testsupport::WorldTest {};

TEST_F(DragThresholdTest, ThresholdScalesWithTheScreenDensity) {
    auto* go = engine::GameObject::Create("events");
    auto* events = go->AddComponent<engine::EventSystem>();
    // The density is set before the component is added, since the component reads it on wake: 8 *
    // 450 / 100 = 36.
    engine::Screen::SetResolution(1080, 1920, 450);
    go->AddComponent<AdaptingEventSystemDragThreshold>();
    EXPECT_EQ(events->pixelDragThreshold(), 36) << "on wake, from the screen's dpi";

    auto* adapter = go->GetComponent<AdaptingEventSystemDragThreshold>();
    // The expected values fit 8 pixels per 100 dpi, rounded: 420 gives 33.6 and so 34, while
    // 106.25 gives 8.5, where the half goes down to 8.
    for (auto [dpi, pixels] : {std::pair{100.0f, 8}, {420.0f, 34}, {450.0f, 36}, {106.25f, 8}}) {
        adapter->UpdatePixelDrag(dpi);
        EXPECT_EQ(events->pixelDragThreshold(), pixels) << dpi;
    }
}

TEST_F(DragThresholdTest, AZeroReferenceOrANonNumberDensityChangesNothing) {
    auto* go = engine::GameObject::Create("events");
    auto* events = go->AddComponent<engine::EventSystem>();
    auto* adapter = go->AddComponent<AdaptingEventSystemDragThreshold>();
    // Sets a known 8 first, so that a change by either rejected call below would show.
    adapter->UpdatePixelDrag(100);
    engine::LogCapture log;
    adapter->referenceDPI = 0;
    adapter->UpdatePixelDrag(420);
    // The reference is valid again, so the second warning can come only from the non-number
    // density.
    adapter->referenceDPI = 100;
    adapter->UpdatePixelDrag(std::nanf(""));
    EXPECT_EQ(events->pixelDragThreshold(), 8);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "drag threshold"), 2);
}

TEST_F(DragThresholdTest, WithoutAnEventSystemNothingChanges) {
    // Capturing starts before AddComponent because the message comes while the component is being
    // added.
    engine::LogCapture log;
    engine::GameObject::Create("lonely")->AddComponent<AdaptingEventSystemDragThreshold>();
    EXPECT_EQ(log.Count("Trying to set pixel drag for adapting to screen dpi, but there is no "
                        "event system assigned to the script"),
              1);
}

}  // namespace

namespace {

// A plain TEST without the world fixture, so the platform set here is reset by hand at the end.
TEST(ApplicationServiceTargetTest, TheBuildTargetsAndroidWhateverTheRunningPlatform) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(Lumoworks::ApplicationSystem::ApplicationService::Android());
    EXPECT_FALSE(Lumoworks::ApplicationSystem::ApplicationService::iOS());
    engine::Application::ResetForTests();
}

}  // namespace
