/*
 * Exercises the dependency-injection container, its factories, the scene context and the signal
 * bus through small test types that append to one shared trace. Constructors, Inject, Awake,
 * Initialize and InstallBindings write to it, so comparing the whole trace checks order and count
 * at once. The fixture empties the trace before a test, and a test empties it again where its own
 * preparation has written entries. The container tests resolve directly from a fresh container,
 * while the scene-context tests load scenes whose builders create the installers, the context and
 * the clients. The signal tests take the bus from the container and record what the subscribers
 * receive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/container.h"
#include "di/factory.h"
#include "di/initializable.h"
#include "di/injectable.h"
#include "di/installer.h"
#include "di/mono_installer.h"
#include "di/scene_context.h"
#include "di/scene_loader.h"
#include "di/signal_bus.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

using di::Container;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneManager;
using Trace = std::vector<std::string>;

// What the test types did, in order.
Trace& trace() {
    // A function-local static is built on first use and then shared by the whole run, so entries
    // left by one test would reach the next if SetUp did not clear them.
    static Trace t;
    return t;
}

// The entry marks the moment of construction, which is how the tests see that a single is made
// late and once. A Settings built by the test itself writes the same entry.
struct Settings {
    Settings() { trace().push_back("Settings made"); }
};
// Bound but not asked for: if the container made singles eagerly, "Unused made" would turn up in a
// trace and fail the comparison.
struct Unused {
    Unused() { trace().push_back("Unused made"); }
};
struct Left {};
struct Right {};

// Declared ahead because Analytics names Reach in its members before Reach can be defined, and
// Reach needs Analytics in turn.
class Reach;
// Injected with the settings and with a service that is injected with it in turn.
class Analytics : public di::IInjectable {
  public:
    Analytics() { trace().push_back("Analytics made"); }
    void Inject(Container& c) override {
        // The order of these two requests shows in the trace: "Settings made" comes before "Reach
        // made".
        settings = c.Resolve<Settings>();
        reach = c.Resolve<Reach>();
    }
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Reach> reach;
};
class Reach : public di::IInjectable {
  public:
    Reach() { trace().push_back("Reach made"); }
    // Keeps a raw pointer, while Analytics holds Reach by shared_ptr. Shared pointers both ways
    // would keep the pair alive for ever; this way something else, here the container or the test,
    // must own the Analytics.
    void Inject(Container& c) override { analytics = c.Resolve<Analytics>().get(); }
    Analytics* analytics = nullptr;
};

// Initialised by the container; also reachable through an interface of its own.
class IBoot : public di::IInitializable {};
class Boot : public IBoot {
  public:
    // The default label lets the container build a Boot without arguments for AsSingle, and other
    // labels tell instances apart in the trace.
    explicit Boot(std::string label = "Boot") : label_(std::move(label)) {
        trace().push_back(label_ + " made");
    }
    void Initialize() override { trace().push_back(label_ + ".Initialize"); }

  private:
    std::string label_;
};
// A type of its own, so that it can be bound next to Boot. The base constructor writes the entry,
// which therefore reads "LateBoot made".
struct LateBoot : Boot {
    LateBoot() : Boot("LateBoot") {}
};

// A component that records its injection and its wake-up; its injection asks for the settings.
class Client : public engine::Component, public di::IInjectable {
  public:
    explicit Client(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Inject(Container& c) override {
        // Written before the request below, so the client whose injection first needs the settings
        // shows as "x.Inject" followed by "Settings made".
        trace().push_back(label_ + ".Inject");
        settings = c.Resolve<Settings>();
    }
    void Awake() override {
        trace().push_back(label_ + ".Awake");
        // Lets a test destroy the component in the middle of its own wake-up, before the factory
        // that made it has returned.
        if (destroySelfOnAwake) engine::Destroy(this);
    }
    // Stays null in a client that has not been injected.
    std::shared_ptr<Settings> settings;
    // Must be set before Awake runs. The template builder can do so because components do not wake
    // while a template is being built.
    bool destroySelfOnAwake = false;

  private:
    std::string label_;
    int order_;
};
class Handler : public Client {
  public:
    using Client::Client;
};
// Bound together with its template, so Create takes no argument, unlike ClientFactory below, which
// is given a template on each call.
class HandlerFactory : public di::ComponentFactory<Handler> {
  public:
    using ComponentFactory::ComponentFactory;
};
class ClientFactory : public di::TemplateFactory<Client> {
  public:
    using TemplateFactory::TemplateFactory;
};

// Writes "label.Install" and runs its extra bindings.
class TraceInstaller : public di::MonoInstaller {
  public:
    explicit TraceInstaller(std::string label, std::function<void(Container&)> extra = {})
        : label_(std::move(label)), extra_(std::move(extra)) {}
    void InstallBindings(Container& c) override {
        trace().push_back(label_ + ".Install");
        // The default is an empty std::function, and calling an empty one throws
        // std::bad_function_call, hence the test.
        if (extra_) extra_(c);
    }

  private:
    std::string label_;
    std::function<void(Container&)> extra_;
};

// A plain installer run from another one.
class SettingsInstaller : public di::Installer {
  public:
    void InstallBindings(Container& c) override {
        // The check makes the installer repeatable: a second Bind of the same type would be logged
        // as an error and ignored.
        if (!c.HasBinding<Settings>()) c.Bind<Settings>().AsSingle();
    }
};

// Runs its action as it wakes, before every other component.
class First : public engine::Component {
  public:
    // The lowest int sorts ahead of every other order, so the action runs even before a scene
    // context in the same scene wakes.
    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void Awake() override {
        if (onAwake) onAwake();
    }
    std::function<void()> onAwake;
};

class DiTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // The world is prepared first and the trace cleared afterwards, so each test starts with
        // an empty trace whatever the base set-up did.
        WorldTest::SetUp();
        trace().clear();
    }
    // GoogleTest builds a new fixture object for each test, so no binding carries over from one
    // test to another.
    std::shared_ptr<Container> container = Container::Create();
};

// ---- bindings ----

TEST_F(DiTest, SinglesAreMadeOnFirstResolveOnceInResolveOrder) {
    container->Bind<Settings>().AsSingle();
    container->Bind<Analytics>().AsSingle();
    container->Bind<Reach>().AsSingle();
    container->Bind<Unused>().AsSingle();
    EXPECT_TRUE(container->HasBinding<Unused>());
    EXPECT_FALSE(container->HasBinding<Boot>());
    // Binding four types has constructed none of them.
    EXPECT_TRUE(trace().empty());

    // Resolving Analytics makes it, and its Inject asks for Settings, then Reach. Reach's own
    // Inject asks for Analytics again and gets the instance already kept, so the circle closes
    // without a second object. If the container injected before keeping, this request would not
    // find it.
    auto analytics = container->Resolve<Analytics>();
    ASSERT_NE(analytics, nullptr);
    // Made, kept, then injected: the two services injected into each other find one another.
    EXPECT_EQ(trace(), Trace({"Analytics made", "Settings made", "Reach made"}));
    ASSERT_NE(analytics->reach, nullptr);
    EXPECT_EQ(analytics->reach->analytics, analytics.get());
    EXPECT_EQ(container->Resolve<Reach>(), analytics->reach);
    EXPECT_EQ(container->Resolve<Settings>(), analytics->settings);
    EXPECT_EQ(container->Resolve<Analytics>(), analytics);
    EXPECT_EQ(trace().size(), 3u);  // nothing made twice, the unused single never
}

TEST_F(DiTest, InstanceAndMethodBindings) {
    auto shared = std::make_shared<Analytics>();
    // Bound by reference below, so the container hands out a pointer to this very object and the
    // local has to live as long as that pointer is used.
    Settings local;
    int calls = 0;
    container->Bind<Analytics>().FromInstance(shared);
    container->Bind<Settings>().FromInstance(local);
    container->Bind<Reach>().FromMethod([&](Container& c) {
        ++calls;
        EXPECT_EQ(&c, container.get());
        return std::make_shared<Reach>();
    });
    EXPECT_EQ(calls, 0);

    // Instances are handed out as they are, not injected.
    EXPECT_EQ(container->Resolve<Analytics>(), shared);
    // Analytics fills this pointer only in Inject, so null proves that the container did not
    // inject the instance.
    EXPECT_EQ(shared->reach, nullptr);
    EXPECT_EQ(container->Resolve<Settings>().get(), &local);
    // A method's result is kept and injected.
    auto reach = container->Resolve<Reach>();
    EXPECT_EQ(container->Resolve<Reach>(), reach);
    EXPECT_EQ(calls, 1);
    // The method returned a bare Reach; the pointer was set afterwards, when the container
    // injected the result and resolved the bound instance.
    EXPECT_EQ(reach->analytics, shared.get());

    // A plain installer adds what is not bound yet.
    auto other = Container::Create();
    // Run twice on purpose: the second run finds Settings bound and leaves it alone.
    other->Install<SettingsInstaller>();
    other->Install<SettingsInstaller>();
    EXPECT_TRUE(other->HasBinding<Settings>());
}

TEST_F(DiTest, BindingAndResolvingErrorsAreLoggedAndGiveNull) {
    LogCapture log;
    // Unbound.
    EXPECT_EQ(container->Resolve<Unused>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Container: nothing is bound to"), 1);
    // TryResolve is the silent form: the count of errors below stays at 1.
    EXPECT_EQ(container->TryResolve<Unused>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Container: nothing is bound to"), 1);

    // A second binding of a type is ignored.
    auto first = std::make_shared<Settings>();
    container->Bind<Settings>().FromInstance(first);
    container->Bind<Settings>().AsSingle();
    EXPECT_EQ(log.Count(LogLevel::Error, "is bound already; the new binding is ignored"), 1);
    // The first binding wins, so the instance comes back and the single asked for second has no
    // effect.
    EXPECT_EQ(container->Resolve<Settings>(), first);

    // Nothing to bind.
    container->Bind<Unused>().FromInstance(std::shared_ptr<Unused>());
    container->Bind<Unused>().FromMethod(nullptr);
    EXPECT_FALSE(container->HasBinding<Unused>());
    // One error for the null instance and one for the null method. Neither leaves a binding
    // behind, so the type could still be bound.
    EXPECT_EQ(log.Count(LogLevel::Error, "not bound"), 2);

    // Two methods that need each other: the inner request gets null, the chain is logged.
    container->Bind<Left>().FromMethod([](Container& c) {
        c.Resolve<Right>();
        return std::make_shared<Left>();
    });
    container->Bind<Right>().FromMethod([](Container& c) {
        EXPECT_EQ(c.Resolve<Left>(), nullptr);
        return std::make_shared<Right>();
    });
    EXPECT_NE(container->Resolve<Left>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Container: circular dependency:"), 1);
    // The logged chain spells out the types with their namespace and repeats the first one at the
    // end. An index of 0 or more means that the text was found.
    EXPECT_GE(log.IndexOf("Left -> (anonymous namespace)::Right -> (anonymous namespace)::Left"),
              0);

    // A method that throws or gives nothing: logged, null, and tried again next time.
    int attempts = 0;
    container->Bind<Boot>().FromMethod([&](Container&) -> std::shared_ptr<Boot> {
        // The first attempt throws, the second returns null and the third succeeds. A failed
        // attempt is not kept as the result, or the counter would stop before 3.
        if (++attempts == 1) throw std::runtime_error("no disk");
        if (attempts == 2) return nullptr;
        return std::make_shared<Boot>();
    });
    EXPECT_EQ(container->Resolve<Boot>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "failed: no disk"), 1);
    EXPECT_EQ(container->Resolve<Boot>(), nullptr);
    EXPECT_NE(container->Resolve<Boot>(), nullptr);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "Container: nothing was made for"), 2);
}

TEST_F(DiTest, FinishResolveRunsHooksThenInitialisesInBindingOrder) {
    auto boot = std::make_shared<Boot>("Shared");
    // Bound first and not yet made. FinishResolve has to construct it in order to initialise it,
    // which is why "LateBoot made" appears between the hooks and the first Initialize.
    container->Bind<LateBoot>().AsSingle();
    container->Bind<Boot>().FromInstance(boot);
    container->Bind<IBoot>().FromInstance(boot);  // the same instance: initialised once
    // Not an IInitializable, so FinishResolve has no reason to make it and no "Unused made"
    // appears.
    container->Bind<Unused>().AsSingle();
    container->AddPostResolve([](Container& c) {
        trace().push_back("hook 1");
        // Added while the hooks are running: it takes its turn after "hook 2" in the same pass and
        // still before anything is initialised.
        c.AddPostResolve([](Container&) { trace().push_back("hook added by hook 1"); });
    });
    container->AddPostResolve([](Container&) { trace().push_back("hook 2"); });
    // Drops "Shared made", written when the test built the instance above.
    trace().clear();

    container->FinishResolve();
    EXPECT_EQ(trace(), Trace({"hook 1", "hook 2", "hook added by hook 1", "LateBoot made",
                              "LateBoot.Initialize", "Shared.Initialize"}));

    LogCapture log;
    // Finishing twice and adding a hook after the finish each log one warning and do nothing else,
    // so the trace stays at its 6 entries.
    container->FinishResolve();
    container->AddPostResolve([](Container&) { trace().push_back("too late"); });
    EXPECT_EQ(log.Count(LogLevel::Warning, "Container: resolved already"), 2);
    EXPECT_EQ(trace().size(), 6u);
}

// ---- factories ----

TEST_F(DiTest, FactoriesInjectANewCopyBeforeItWakes) {
    auto handlerTemplate = engine::MakeTemplate("HandlerObject", [](GameObject& root) {
        root.AddComponent<Handler>("handler");
        GameObject* child = GameObject::Create("Child", root.transform());
        // Order -99 against the handler's 0 makes the child wake first although it is injected
        // second, which shows that the two orders are independent.
        child->AddComponent<Client>("child", -99);
        GameObject* hidden = GameObject::Create("Hidden", root.transform());
        hidden->AddComponent<Client>("hidden");
        // An inactive child gets its injection with the rest but no Awake, so it has one entry in
        // the trace.
        hidden->SetActive(false);
    });
    container->Bind<Settings>().AsSingle();
    container->BindFactory<HandlerFactory>(handlerTemplate);
    container->BindFactory<ClientFactory>();
    EXPECT_TRUE(container->HasBinding<HandlerFactory>());
    // The factory is itself kept as a single: both requests give the same object.
    EXPECT_EQ(container->Resolve<HandlerFactory>(), container->Resolve<HandlerFactory>());

    Handler* handler = container->Resolve<HandlerFactory>()->Create();
    ASSERT_NE(handler, nullptr);
    // Every component of the copy is injected, inactive ones too, and then the active ones
    // wake in execution order; the first injection made the settings.
    EXPECT_EQ(trace(), Trace({"handler.Inject", "Settings made", "child.Inject", "hidden.Inject",
                              "child.Awake", "handler.Awake"}));
    EXPECT_EQ(handler->settings, container->Resolve<Settings>());
    EXPECT_TRUE(handler->awoken());

    // A template that builds its root inactive stays so: injected, not awake.
    auto sleeper = engine::MakeTemplate("Sleeper", [](GameObject& root) {
        root.AddComponent<Client>("sleeper");
        root.SetActive(false);
    });
    // The settings exist since the handler was made, so the next trace holds no "Settings made".
    trace().clear();
    Client* client = container->Resolve<ClientFactory>()->Create(sleeper);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(trace(), Trace({"sleeper.Inject"}));
    EXPECT_FALSE(client->gameObject()->activeSelf());
    // Activation wakes the component later without a second injection, so the copy needs nothing
    // more from the factory.
    client->gameObject()->SetActive(true);
    EXPECT_EQ(trace(), Trace({"sleeper.Inject", "sleeper.Awake"}));
}

TEST_F(DiTest, FactoryFailuresGiveNull) {
    container->Bind<Settings>().AsSingle();
    container->BindFactory<ClientFactory>();
    // Held by the test itself, so the factory can outlive the container that is dropped at the
    // end.
    auto clients = container->Resolve<ClientFactory>();
    LogCapture log;

    // The copy has no such component: logged, the copy stays.
    auto empty = engine::MakeTemplate("Empty", [](GameObject&) {});
    EXPECT_EQ(clients->Create(empty), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Container: the copy of Empty has no"), 1);
    // A failed Create does not undo the instantiation: the object is still in the world under the
    // template's name.
    EXPECT_NE(GameObject::Find("Empty"), nullptr);

    // No template.
    EXPECT_EQ(clients->Create(nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "the template is missing"), 1);

    // The component destroys itself as it wakes (a duplicate): null, nothing more logged.
    auto duplicate = engine::MakeTemplate("Duplicate", [](GameObject& root) {
        // The flag is set while the template is being built, before the copy wakes, so Awake
        // already sees it.
        root.AddComponent<Client>("duplicate")->destroySelfOnAwake = true;
    });
    log.Clear();
    EXPECT_EQ(clients->Create(duplicate), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    // The container is gone: the factory does not keep it alive.
    container.reset();
    EXPECT_EQ(clients->Create(duplicate), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Factory: the container of the"), 1);
}

// ---- scene contexts ----

class SceneContextTest : public DiTest {
  protected:
    // A scene with clients around a context whose installers are listed second, then first.
    void RegisterBootScene(bool autoRun) {
        // The builder runs when the scene is loaded, after this function has returned, so autoRun
        // is captured by value; this is captured to hand the context to the test.
        SceneManager::Register("content/scenes/Boot.scene", [this, autoRun](engine::Scene&) {
            // Created before the context and with an early order of -99, so the test fails if the
            // context does not get ahead of ordinary early components.
            GameObject::Create("Clients")->AddComponent<Client>("early", -99);
            GameObject* holder = GameObject::Create("Context");
            auto* first = holder->AddComponent<TraceInstaller>("first", [](Container& c) {
                c.Install<SettingsInstaller>();
                c.Bind<Boot>().AsSingle();
                c.AddPostResolve([](Container&) { trace().push_back("post-resolve"); });
            });
            auto* second = holder->AddComponent<TraceInstaller>("second");
            context = holder->AddComponent<di::SceneContext>();
            context->SetAutoRun(autoRun);
            // The reverse of the order in which the components were added, so the trace tells list
            // order from component order.
            context->SetInstallers({second, first});
            GameObject* hidden = GameObject::Create("Hidden");
            hidden->AddComponent<Client>("hidden");
            hidden->SetActive(false);
        });
    }
    // Null until the Boot scene has been built. The scene owns the component; this is only a way
    // to reach it.
    di::SceneContext* context = nullptr;
};

TEST_F(SceneContextTest, AutoRunInstallsInListOrderAndInjectsTheSceneBeforeItWakes) {
    RegisterBootScene(true);
    // The short name is enough to load the scene registered as "content/scenes/Boot.scene".
    SceneManager::LoadScene("Boot");
    // Both installers run before any injection. The first client's injection makes the settings,
    // the inactive client is injected too, and then come the post-resolve hook and the
    // initialisation of Boot. Only after all that does "early" wake; "hidden" stays asleep.
    EXPECT_EQ(trace(), Trace({"second.Install", "first.Install", "early.Inject", "Settings made",
                              "hidden.Inject", "post-resolve", "Boot made", "Boot.Initialize",
                              "early.Awake"}));
    // No installer here binds the loader, so the context itself has added it.
    EXPECT_TRUE(context->container()->HasBinding<di::SceneLoader>());

    LogCapture log;
    // A second run is refused with a warning, and the trace keeps its 9 entries: nothing is
    // installed, injected or initialised again.
    context->Run();
    EXPECT_EQ(log.Count(LogLevel::Warning, "SceneContext: Context has run already"), 1);
    EXPECT_EQ(trace().size(), 9u);
}

TEST_F(SceneContextTest, WithAutoRunOffTheContextWaitsForItsRun) {
    RegisterBootScene(false);
    SceneManager::LoadScene("Boot");
    // Without auto-run the client wakes uninjected. Code that switches it off must call Run before
    // the scene relies on injected members.
    EXPECT_EQ(trace(), Trace({"early.Awake"}));
    context->Run();
    EXPECT_EQ(trace(), Trace({"early.Awake", "second.Install", "first.Install", "early.Inject",
                              "Settings made", "hidden.Inject", "post-resolve", "Boot made",
                              "Boot.Initialize"}));
}

TEST_F(SceneContextTest, AComponentThatWakesFirstCanRunTheContextByHand) {
    // As a start-up component would: switch auto-run off, drop one installer, put its own
    // installers ahead of the context's and run it; the scene is still injected before it wakes.
    SceneManager::Register("content/scenes/Start.scene", [](engine::Scene&) {
        GameObject* holder = GameObject::Create("Starter");
        auto* first = holder->AddComponent<First>();
        auto* own = holder->AddComponent<TraceInstaller>(
            "own", [](Container& c) { c.Bind<Settings>().AsSingle(); });
        auto* dropped = holder->AddComponent<TraceInstaller>("dropped");
        GameObject::Create("Client")->AddComponent<Client>("client");
        auto* context = GameObject::Create("Context")->AddComponent<di::SceneContext>();
        auto* its = context->gameObject()->AddComponent<TraceInstaller>("its");
        context->SetInstallers({its});
        // Copies the pointers, because the action runs after the builder's locals are gone.
        first->onAwake = [=] {
            // Has to happen before the context wakes, which the order of First guarantees;
            // otherwise the context would already have run with its own list.
            context->SetAutoRun(false);
            engine::Destroy(dropped);
            // The destroyed installer is deliberately still in the list. The trace holds no
            // "dropped.Install", so Run passes over an entry whose component is destroyed.
            std::vector<engine::Ref<di::MonoInstaller>> installers{own, dropped};
            for (auto& i : context->installers())
                installers.push_back(i);
            context->SetInstallers(installers);
            context->Run();
        };
    });
    SceneManager::LoadScene("Start");
    EXPECT_EQ(trace(), Trace({"own.Install", "its.Install", "client.Inject", "Settings made",
                              "client.Awake"}));
}

TEST_F(SceneContextTest, TheSceneLoaderLoadsAdditivelyAndThatScenesContextRunsAlone) {
    SceneManager::Register("content/scenes/Game.scene", [](engine::Scene&) {
        GameObject* holder = GameObject::Create("GameContext");
        // Runs inside the Game scene's installation. Settings is bound in the Boot scene's
        // container, so finding it here would mean that the two contexts share bindings.
        auto* installer = holder->AddComponent<TraceInstaller>(
            "game", [](Container& c) { EXPECT_FALSE(c.HasBinding<Settings>()); });
        holder->AddComponent<di::SceneContext>()->SetInstallers({installer});
    });
    RegisterBootScene(true);
    SceneManager::LoadScene("Boot");
    // Drops what loading Boot wrote, so the last comparison covers the second scene alone.
    trace().clear();

    auto op = context->container()->Resolve<di::SceneLoader>()->LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(engine::World::RunUntil([&] { return op->isDone(); }, 100));
    // The first scene is still loaded, which is what makes the load additive.
    EXPECT_NE(SceneManager::GetSceneByName("Boot"), nullptr);
    // Nothing from Boot appears, so its clients are not injected a second time by the new context.
    EXPECT_EQ(trace(), Trace({"game.Install"}));
}

// ---- signals ----

struct PopupClosed {
    // The filters in the tests below compare this text to pick out the closes they want.
    std::string kind;
};
struct NeverDeclared {};

class SignalBusTest : public DiTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since it clears the trace; the bus is then taken from the
        // container as a single, with one signal declared on it.
        DiTest::SetUp();
        container->Bind<di::SignalBus>().AsSingle();
        bus = container->Resolve<di::SignalBus>();
        bus->DeclareSignal<PopupClosed>();
    }
    std::function<void(const PopupClosed&)> Into(const std::string& label) {
        // The label is copied into the function, which the bus may call long after Into has
        // returned.
        return [label](const PopupClosed& s) { trace().push_back(label + ":" + s.kind); };
    }
    std::shared_ptr<di::SignalBus> bus;
};

TEST_F(SignalBusTest, FireReachesSubscribersInOrder) {
    // Fired with no subscribers: it is lost, not stored, because "a" and "b" do not receive it
    // later.
    bus->Fire(PopupClosed{"nobody listens"});
    auto a = bus->Subscribe<PopupClosed>(Into("a"));
    // The handle is discarded, yet "b" receives both later signals, so letting a handle go does
    // not end the subscription; Dispose does.
    bus->Subscribe<PopupClosed>(Into("b"));
    bus->DeclareSignal<PopupClosed>();  // again: the subscribers stay
    bus->Fire(PopupClosed{"update"});
    a.Dispose();
    bus->Fire(PopupClosed{"consent"});
    EXPECT_EQ(trace(), Trace({"a:update", "b:update", "b:consent"}));
}

TEST_F(SignalBusTest, FilteredAndOneShotSubscriptions) {
    GameObject* service = GameObject::Create("Service");
    // Every close of a consent popup while the subscriber lives.
    bus->GetStream<PopupClosed>()
        .Where([](const PopupClosed& s) { return s.kind == "consent"; })
        .Subscribe(service->lifetime(), Into("service"));
    // Only the next close of a consent popup.
    bus->GetStream<PopupClosed>()
        .Where([](const PopupClosed& s) { return s.kind == "consent"; })
        .Take(1)
        .Subscribe(Into("menu"));
    // A component's subscription ends with it.
    GameObject* page = GameObject::Create("Page");
    bus->Subscribe<PopupClosed>(page->lifetime(), Into("page"));

    // The update reaches only the unfiltered page. The first consent reaches all three and uses up
    // the menu's single take. With the page destroyed, the next consent reaches the service alone,
    // and after the service is destroyed the last one reaches nobody: five entries in all.
    bus->Fire(PopupClosed{"update"});
    bus->Fire(PopupClosed{"consent"});
    engine::Destroy(page);
    bus->Fire(PopupClosed{"consent"});
    engine::Destroy(service);
    bus->Fire(PopupClosed{"consent"});
    EXPECT_EQ(trace(), Trace({"page:update", "service:consent", "menu:consent", "page:consent",
                              "service:consent"}));
}

TEST_F(SignalBusTest, UndeclaredSignalsAreLoggedAndGoNowhere) {
    LogCapture log;
    bool called = false;
    auto handle = bus->Subscribe<NeverDeclared>([&](const NeverDeclared&) { called = true; });
    // The handle comes back already disposed, so a caller can tell that nothing was subscribed.
    EXPECT_TRUE(handle.isDisposed());
    // The stream of an undeclared signal can still be subscribed to, so a chain of calls does not
    // break; it simply delivers nothing.
    bus->GetStream<NeverDeclared>().Subscribe([&](const NeverDeclared&) { called = true; });
    bus->Fire(NeverDeclared{});
    EXPECT_FALSE(called);
    EXPECT_FALSE(bus->IsDeclared<NeverDeclared>());
    // Subscribing, asking for the stream and firing have a message each, and every one is logged
    // exactly once.
    EXPECT_EQ(log.Count(LogLevel::Error, "SignalBus: subscribed to the undeclared signal"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "SignalBus: asked for the stream of the undeclared"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "SignalBus: fired the undeclared signal"), 1);
    EXPECT_GE(log.IndexOf("NeverDeclared"), 0);
}

}  // namespace
