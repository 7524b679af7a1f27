/*
 * Steps a small world frame by frame and checks which component hooks run, in what order and with
 * which times. Components write "label.Hook" to a log owned by the fixture, and the tests compare
 * it after a step, an activation or a destruction. Awake and OnEnable come when an active
 * component is created or activated, and Start waits for a later step, ahead of the component's
 * first Update. Within a step, FixedUpdate, Update and LateUpdate follow one another as whole
 * phases, each sorted by execution order. A step lasts 1/60 s of virtual time unless a test gives
 * a length, sets the frame time or uses the wall clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/recorder.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::World;
using ptest::CallLog;
using ptest::OfHook;
using ptest::Recorder;

// Components that log only the hooks their types override.
class Logged : public engine::Component {
  public:
    Logged(CallLog& log, std::string label, int order = 0)
        : log_(log), label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }

  protected:
    void Write(const char* hook) { log_.push_back(label_ + "." + hook); }

  private:
    // One log for all components of a test, held by reference, so entries of different components
    // stand in the order of the calls.
    CallLog& log_;
    std::string label_;
    int order_;
};
struct StartOnly : Logged {
    using Logged::Logged;
    void Start() override { Write("Start"); }
};
struct FixedOnly : Logged {
    using Logged::Logged;
    void FixedUpdate() override { Write("FixedUpdate"); }
};
struct UpdateOnly : Logged {
    using Logged::Logged;
    void Update() override { Write("Update"); }
};
struct LateOnly : Logged {
    using Logged::Logged;
    void LateUpdate() override { Write("LateUpdate"); }
};
// Its base overrides Update.
struct InheritsUpdate : UpdateOnly {
    using UpdateOnly::UpdateOnly;
};
struct NoHooks : engine::Component {};

// Turns a hook's enum value into its place in the mask of overridden hooks: a value of 2 gives 1
// << 2 = 4.
constexpr uint8_t Bit(engine::FrameHook hook) {
    return static_cast<uint8_t>(1u << static_cast<int>(hook));
}
static_assert(engine::OverriddenFrameHooks<NoHooks>() == 0);
// Logged overrides only ExecutionOrder, which is not a frame hook. These checks run at compile
// time, so a wrong mask stops the build.
static_assert(engine::OverriddenFrameHooks<Logged>() == 0);
// The type defines no Update of its own; an override inherited from a base must count as well.
static_assert(engine::OverriddenFrameHooks<InheritsUpdate>() == Bit(engine::FrameHook::Update));
// Recorder logs Awake, Start and other hooks too, but the mask covers just these three per-frame
// phases.
static_assert(engine::OverriddenFrameHooks<Recorder>() ==
              (Bit(engine::FrameHook::FixedUpdate) | Bit(engine::FrameHook::Update) |
               Bit(engine::FrameHook::LateUpdate)));

class HooksTest : public testsupport::WorldTest {
  protected:
    // Makes an object of its own for each recorder, so tests can deactivate one without touching
    // the others. Under an active parent or none, Awake and OnEnable are already in the log on
    // return.
    Recorder* Add(const std::string& label, int order = 0, engine::Transform* parent = nullptr) {
        return GameObject::Create(label, parent)->AddComponent<Recorder>(log, label, order);
    }
    CallLog log;
};

TEST_F(HooksTest, PhasesRunSortedByExecutionOrderThenCreation) {
    // Contains ties on purpose: c1 and c5 share -10, c0 and c4 share 0. The sorted result is c3
    // (-24100), c2 (-99), c1, c5, c0, c4, with ties kept in creation order.
    const std::vector<std::pair<std::string, int>> components = {
        {"c0", 0}, {"c1", -10}, {"c2", -99}, {"c3", -24100}, {"c4", 0}, {"c5", -10}};
    for (auto& [label, order] : components)
        Add(label, order);
    World::Step();
    CallLog sorted = {"c3.Update", "c2.Update", "c1.Update", "c5.Update", "c0.Update", "c4.Update"};
    EXPECT_EQ(OfHook(log, "Update"), sorted);
    CallLog late;
    // The first three characters are the label and its dot: "c3.Update" becomes "c3." and then
    // "c3.LateUpdate".
    for (auto& e : sorted)
        late.push_back(e.substr(0, 3) + "LateUpdate");
    EXPECT_EQ(OfHook(log, "LateUpdate"), late);
    CallLog starts;
    for (auto& e : sorted)
        starts.push_back(e.substr(0, 3) + "Start");
    EXPECT_EQ(OfHook(log, "Start"), starts);
}

TEST_F(HooksTest, LifecycleOfOneComponentOverFrames) {
    Recorder* r = Add("r");
    // Lets FixedUpdate into the log. Other tests leave quiet as it is, and their expected logs
    // hold no FixedUpdate from a Recorder.
    r->quiet.clear();
    EXPECT_EQ(log, (CallLog{"r.Awake", "r.OnEnable"}));
    log.clear();
    World::Step();  // 1/60 s: no fixed step yet
    EXPECT_EQ(log, (CallLog{"r.Start", "r.Update", "r.LateUpdate"}));
    log.clear();
    // Two frames add up to 2/60, about 0.033 s, which passes the 0.02 s fixed step once; the first
    // frame's 0.017 s did not.
    World::Step();
    EXPECT_EQ(log, (CallLog{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(HooksTest, EveryStartRunsBeforeTheFirstUpdate) {
    Add("a");
    Add("b");
    log.clear();
    World::Step();
    EXPECT_EQ(log, (CallLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                            "b.LateUpdate"}));
}

TEST_F(HooksTest, ComponentCreatedInsideUpdateStartsNextFrame) {
    Recorder* spawner = Add("spawner");
    World::Step();
    log.clear();
    spawner->on["Update"] = [&] {
        // Removes its own entry so that a single "late" is made, not one in every frame.
        spawner->on.erase("Update");
        Add("late");
    };
    World::Step();
    // The new component wakes at once but gets neither Start nor Update nor LateUpdate in this
    // frame, even though LateUpdate comes after its creation.
    EXPECT_EQ(ptest::Only(log, "late."), (CallLog{"late.Awake", "late.OnEnable"}));
    log.clear();
    World::Step();
    EXPECT_EQ(ptest::Only(log, "late."), (CallLog{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(HooksTest, EachComponentGetsTheHooksItsTypeOverridesInOrder) {
    // Order 0 with every hook logged, so it shows where the single-hook components fall around it
    // in each phase.
    Add("all")->quiet.clear();
    GameObject::Create("late")->AddComponent<LateOnly>(log, "late", -10);
    GameObject::Create("update")->AddComponent<UpdateOnly>(log, "update", 5);
    GameObject::Create("fixed")->AddComponent<FixedOnly>(log, "fixed");
    GameObject::Create("inherits")->AddComponent<InheritsUpdate>(log, "inherits", -10);
    GameObject::Create("start")->AddComponent<StartOnly>(log, "start");
    GameObject::Create("none")->AddComponent<NoHooks>();
    log.clear();
    World::Step();  // 1/60 s: no fixed step yet
    // Update runs inherits (-10), all (0), update (5), and LateUpdate runs late (-10) before all.
    // The component without hooks leaves no trace.
    EXPECT_EQ(log, (CallLog{"all.Start", "start.Start", "inherits.Update", "all.Update",
                            "update.Update", "late.LateUpdate", "all.LateUpdate"}));
    log.clear();
    World::Step();
    EXPECT_EQ(log, (CallLog{"all.FixedUpdate", "fixed.FixedUpdate", "inherits.Update", "all.Update",
                            "update.Update", "late.LateUpdate", "all.LateUpdate"}));
}

TEST_F(HooksTest, ComponentsWithoutUpdateCreatedInsideUpdateStartNextFrame) {
    Recorder* spawner = Add("spawner");
    World::Step();
    // Neither new type has an Update, so nothing but the start rule can hold them back: LateOnly
    // must skip the late phase that follows in this very frame.
    spawner->on["Update"] = [&] {
        spawner->on.erase("Update");
        GameObject::Create("start")->AddComponent<StartOnly>(log, "start");
        GameObject::Create("late")->AddComponent<LateOnly>(log, "late");
    };
    log.clear();
    World::Step();
    EXPECT_EQ(log, (CallLog{"spawner.Update", "spawner.LateUpdate"}));
    log.clear();
    World::Step();
    EXPECT_EQ(log,
              (CallLog{"start.Start", "spawner.Update", "spawner.LateUpdate", "late.LateUpdate"}));
}

TEST_F(HooksTest, ChangesMadeInUpdateReachLateUpdateOnlyComponentsThatFrame) {
    const std::vector<std::pair<std::string, std::function<void(LateOnly*)>>> cases = {
        {"disabled", [](LateOnly* c) { c->SetEnabled(false); }},
        {"deactivated", [](LateOnly* c) { c->gameObject()->SetActive(false); }},
        {"destroyed", [](LateOnly* c) { engine::Destroy(c); }},
    };
    for (auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from an empty world; otherwise the changer and the targets of the
        // previous case would go on writing to the log.
        World::Reset();
        Recorder* changer = Add("changer");
        auto* target = GameObject::Create("target")->AddComponent<LateOnly>(log, "target");
        GameObject::Create("other")->AddComponent<LateOnly>(log, "other");
        World::Step();
        // The name from the structured binding is copied through an init-capture, because C++17
        // does not let a lambda capture such a name directly.
        changer->on["Update"] = [&, change = change] { change(target); };
        log.clear();
        World::Step();
        // "other" comes after the target in the phase, so its entry shows that dropping the target
        // does not skip its neighbour.
        EXPECT_EQ(OfHook(log, "LateUpdate"), (CallLog{"changer.LateUpdate", "other.LateUpdate"}));
    }
}

TEST_F(HooksTest, InactiveObjectGetsNoHooksUntilActivated) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    go->AddComponent<Recorder>(log, "r");
    World::RunFrames(3);
    EXPECT_TRUE(log.empty());

    go->SetActive(true);
    EXPECT_EQ(log, (CallLog{"r.Awake", "r.OnEnable"}));
    World::Step();
    go->SetActive(false);
    World::RunFrames(2);
    // The second activation brings OnEnable but no Awake and no Start: those two run once in a
    // component's life.
    go->SetActive(true);
    World::Step();
    EXPECT_EQ(log, (CallLog{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                            "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(HooksTest, ParentDeactivationReachesChildren) {
    Recorder* parent = Add("parent");
    Add("child", 0, parent->transform());
    log.clear();
    parent->gameObject()->SetActive(false);
    // The parent comes before its child when going down as well as when coming up; the order is
    // not reversed.
    EXPECT_EQ(log, (CallLog{"parent.OnDisable", "child.OnDisable"}));
    log.clear();
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(log, (CallLog{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(HooksTest, DisabledComponentWakesButGetsNoFrameHooks) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(log, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    World::RunFrames(2);
    // Waking depends on the object being active, not on the component being enabled, so Awake runs
    // while OnEnable and Start wait.
    EXPECT_EQ(log, (CallLog{"r.Awake"}));
    EXPECT_FALSE(r->isActiveAndEnabled());

    r->SetEnabled(true);
    EXPECT_EQ(log.back(), "r.OnEnable");
    World::Step();
    EXPECT_EQ(log, (CallLog{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    r->SetEnabled(false);
    EXPECT_EQ(log.back(), "r.OnDisable");
}

// Components that wait to start, while others start and run, start in their execution order.
TEST_F(HooksTest, ComponentsThatWaitedStartInOrderWhenTheyWake) {
    Recorder* late = Add("late", 5);
    Recorder* early = Add("early", -10);
    Recorder* first = Add("first", -24100);
    // Disabled before any step, so the three have woken but not started when the frames below
    // pass.
    late->SetEnabled(false);
    early->SetEnabled(false);
    first->SetEnabled(false);
    Add("runs");
    World::RunFrames(2);
    // Shares order 5 with "late" but is created afterwards, which puts it behind in the tie.
    Add("new", 5);
    log.clear();
    // Enabled in an order that matches neither their execution order nor their creation. The
    // starts come out as -24100, -10, 5, 5, so the order of enabling does not count.
    late->SetEnabled(true);
    first->SetEnabled(true);
    early->SetEnabled(true);
    World::Step();
    EXPECT_EQ(OfHook(log, "Start"),
              (CallLog{"first.Start", "early.Start", "late.Start", "new.Start"}));
    log.clear();
    World::Step();
    EXPECT_TRUE(OfHook(log, "Start").empty());
}

TEST_F(HooksTest, BuilderComponentsWakeTogetherSortedAfterTheBuild) {
    auto templ = engine::MakeTemplate("Thing", [&](GameObject& root) {
        // Added first but with the higher order: it wakes second, which proves that sorting
        // happens over the whole finished hierarchy, child included.
        root.AddComponent<Recorder>(log, "late", 0);
        GameObject* child = GameObject::Create("child", root.transform());
        child->AddComponent<Recorder>(log, "early", -10);
        EXPECT_TRUE(log.empty());  // nothing wakes while building
        EXPECT_TRUE(World::building());
    });
    GameObject* go = engine::Instantiate(templ);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Thing");
    EXPECT_FALSE(World::building());
    // Each component gets its Awake and OnEnable as a pair before the next one wakes.
    EXPECT_EQ(log, (CallLog{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(HooksTest, InactiveInstantiateWakesOnlyWhenActivated) {
    auto templ = engine::MakeTemplate("Thing", [&](GameObject& root) {
        root.AddComponent<Recorder>(log, "b", 5);
        root.AddComponent<Recorder>(log, "a", -5);
    });
    // The last argument creates the copy inactive, so its components are built but stay asleep
    // until SetActive.
    GameObject* go = engine::Instantiate(templ, nullptr, false);
    World::RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    // Sorted by execution order, -5 before 5, also when the waking is delayed until activation.
    EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(HooksTest, InstantiatePlacesTheCopy) {
    GameObject* parent = GameObject::Create("parent");
    // The parent is moved away from the origin so that the test can tell world from local
    // placement: the copy ends at (1, 2, 3), not at (11, 2, 3).
    parent->transform()->SetPosition({10, 0, 0});
    // Without a builder the copy is just the named root object.
    auto templ = engine::MakeTemplate("Thing", nullptr);
    GameObject* a = engine::Instantiate(templ, {1, 2, 3}, engine::Quaternion::Euler(0, 90, 0),
                                        parent->transform());
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(a->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0));
    engine::Templates::Register(templ);
    EXPECT_EQ(engine::Templates::Find("Thing"), templ);
    EXPECT_EQ(engine::Templates::Find("Other"), nullptr);
    GameObject* b = engine::Instantiate(engine::Templates::Find("Thing"));
    // Every instantiation makes a new object, even from the same template.
    EXPECT_NE(a, b);
    EXPECT_EQ(b->transform()->parent(), nullptr);

    engine::LogCapture capture;
    EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
    EXPECT_TRUE(capture.Contains("Instantiate: the template is missing"));
}

TEST_F(HooksTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        int fixedSteps;
        float time;
    };
    // One second of frames at the 0.02 s fixed step gives 1 / 0.02 = 50 steps, at half speed 0.5 /
    // 0.02 = 25, and none when time stands still. Update runs 60 times in all three cases.
    for (Case c : {Case{1, 50, 1}, Case{0.5f, 25, 0.5f}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.timeScale);
        World::Reset();
        log.clear();
        Recorder* r = Add("r");
        r->quiet.clear();
        // Starting the deltas at -1 shows that Update really wrote them: at time scale 0 the
        // expected delta is 0 and could not be told from an untouched 0.
        float fixedDelta = 0, delta = -1, unscaledDelta = -1;
        // Inside a fixed step deltaTime reports the length of the fixed step, not that of the
        // frame.
        r->on["FixedUpdate"] = [&] { fixedDelta = Time::deltaTime(); };
        r->on["Update"] = [&] {
            delta = Time::deltaTime();
            unscaledDelta = Time::unscaledDeltaTime();
        };
        Time::SetTimeScale(c.timeScale);
        World::RunFrames(60);
        EXPECT_EQ(OfHook(log, "FixedUpdate").size(), static_cast<size_t>(c.fixedSteps));
        EXPECT_EQ(OfHook(log, "Update").size(), 60u);
        // Compared with a tolerance because 60 additions of 1/60 do not sum exactly in float.
        EXPECT_NEAR(Time::time(), c.time, 1e-4);
        EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
        EXPECT_EQ(Time::frameCount(), 60);
        EXPECT_FLOAT_EQ(delta, c.timeScale / 60.0f);
        EXPECT_FLOAT_EQ(unscaledDelta, 1.0f / 60.0f);
        // At time scale 0 no fixed step runs, so nothing has written the value.
        if (c.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(fixedDelta, Time::fixedDeltaTime());
        }
    }
}

TEST_F(HooksTest, LongFramesAreCappedAtTheMaximumDelta) {
    World::Step(5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    World::SetVirtualFrameTime(0.1f);
    World::Step();
    // A frame of 0.1 s passes unchanged, so the cap lies at or above that length.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
}

// What a frame-rate counter reads: the length the clock gave, uncapped, never negative.
TEST_F(HooksTest, TheFrameDurationIsTheClocksLengthBeforeTheCap) {
    struct Case {
        const char* name;
        std::function<void()> step;
        float duration;
        float unscaledDelta;
    };
    const float cap = Time::maximumDeltaTime();
    const std::vector<Case> cases = {
        {"virtual clock", [] { World::Step(); }, 1.0f / 60.0f, 1.0f / 60.0f},
        {"long virtual frame",
         [] {
             World::SetVirtualFrameTime(0.5f);
             World::Step();
             // Puts the usual frame length back, so the long frame does not last beyond this case.
             World::SetVirtualFrameTime(1.0f / 60.0f);
         },
         0.5f, cap},
        {"given length", [] { World::Step(5.0f); }, 5.0f, cap},
        {"zero length", [] { World::Step(0.0f); }, 0.0f, 0.0f},
        {"negative length", [] { World::Step(-1.0f); }, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        // The duration keeps the full 5 s or 0.5 s while the delta below stops at the cap. A
        // negative length counts as 0 in both.
        EXPECT_FLOAT_EQ(Time::unscaledFrameDuration(), c.duration);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.unscaledDelta);
    }
}

TEST_F(HooksTest, OnTheWallClockTheFrameDurationIsTheMeasuredOne) {
    World::UseWallClock(true);
    // sleep_for waits at least this long, perhaps longer, so the duration is checked with a lower
    // bound and not for equality.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    World::Step();
    EXPECT_GE(Time::unscaledFrameDuration(), 0.4f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
}

TEST_F(HooksTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture capture;
    Recorder* bad = Add("bad");
    Add("good");
    bad->on["Update"] = [] { throw std::runtime_error("boom"); };
    World::Step();
    EXPECT_TRUE(capture.Contains("Exception in ptest::Recorder.Update: boom"));
    // The exception costs the component only the rest of that one hook: its own LateUpdate and the
    // other component's still run in the same frame.
    EXPECT_EQ(OfHook(log, "LateUpdate"), (CallLog{"bad.LateUpdate", "good.LateUpdate"}));
}

TEST_F(HooksTest, PauseReachesActiveComponentsThenTheApplicationEvent) {
    Add("on");
    Add("off")->gameObject()->SetActive(false);
    Add("disabled")->SetEnabled(false);
    // Subscribed to write to the same log, so the comparison shows that the component hook comes
    // before the event.
    engine::Application::pauseChanged().Subscribe(
        [&](bool paused) { log.push_back(paused ? "event(true)" : "event(false)"); });
    log.clear();

    World::SetPaused(true);
    EXPECT_FALSE(engine::Application::isFocused());
    World::SetPaused(false);
    EXPECT_TRUE(engine::Application::isFocused());
    // The deactivated and the disabled component get no pause hook, and focus is lost and regained
    // together with the pause.
    EXPECT_EQ(log, (CallLog{"on.OnApplicationPause(true)", "event(true)",
                            "on.OnApplicationPause(false)", "event(false)"}));
}

TEST_F(HooksTest, ShutdownQuitsThenDestroysEverythingOnce) {
    Add("a");
    Add("b", -1);
    Add("off")->gameObject()->SetActive(false);
    engine::Application::quitting().Subscribe([&] { log.push_back("quitting"); });
    World::Step();
    log.clear();

    World::Shutdown();
    // Quitting follows execution order, so b (-1) precedes a, while destruction follows creation:
    // a, b, off. The deactivated component woke when it was added and so gets OnDestroy, but no
    // OnApplicationQuit and no second OnDisable.
    EXPECT_EQ(log, (CallLog{"b.OnApplicationQuit", "a.OnApplicationQuit", "quitting", "a.OnDisable",
                            "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "off.OnDestroy"}));
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(engine::AllGameObjects().size(), 0u);

    log.clear();
    int frames = Time::frameCount();
    // After a shutdown, both another shutdown and a step do nothing: no hook runs and the frame
    // count stands still.
    World::Shutdown();
    World::Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Time::frameCount(), frames);
}

}  // namespace
