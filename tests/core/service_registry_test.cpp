/*
 * Checks how services enter and leave the Lumo registry as their components are created, started
 * and destroyed. Small service classes count their start and stop calls or record what they could
 * look up while starting. The tests add them to game objects, sometimes inside a BuildScope that
 * holds back the creation hooks, and then ask Lumo for them by class or by interface. Destruction
 * is checked after a World::Step. The last test covers the settings, which Lumo loads on demand
 * and keeps.
 */
#include <gtest/gtest.h>

#include "core/base_service.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "support/world_fixture.h"

namespace Lumoworks::Testing {

// Counts its start and stop calls, so that a test can tell a single start from a repeated one.
class CounterService : public BaseService<CounterService> {
  public:
    void Initialize() override {
        BaseService::Initialize();
        ++initializeCalls;
    }
    void DeInitialize() override {
        ++deInitializeCalls;
        BaseService::DeInitialize();
    }
    int initializeCalls = 0;
    // Static because it is read after the service has been destroyed. It keeps its value from test
    // to test, so a test sets it to 0 before counting.
    static inline int deInitializeCalls = 0;
};

class OtherService : public BaseService<OtherService> {
  public:
    void Initialize() override {
        BaseService::Initialize();
        // Looks up the other service during its own start, which is the moment when that one may
        // not have started yet.
        counterSeenAtStart = Lumo::GetService<CounterService>();
    }
    CounterService* counterSeenAtStart = nullptr;
};

// Not a component itself; it serves as a second key under which a service can be found.
class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

// Registered under its own type and under the interface it implements.
class GreeterService : public BaseService<GreeterService, IGreeter> {
  public:
    int Greet() override { return 7; }
};

class GreeterUser : public BaseService<GreeterUser> {
  public:
    void Initialize() override {
        BaseService::Initialize();
        greeterSeenAtStart = Lumo::GetService<IGreeter>();
    }
    // Holds the result of the lookup made in Initialize, so the test can check it after the build
    // scope has closed.
    IGreeter* greeterSeenAtStart = nullptr;
};

}  // namespace Lumoworks::Testing

namespace {

using Lumoworks::Lumo;
using Lumoworks::Testing::CounterService;
using Lumoworks::Testing::GreeterService;
using Lumoworks::Testing::GreeterUser;
using Lumoworks::Testing::IGreeter;
using Lumoworks::Testing::OtherService;

class ServiceRegistryTest : public testsupport::WorldTest {};

TEST_F(ServiceRegistryTest, ServiceRegistersWhenCreatedAndLeavesWhenDestroyed) {
    auto* go = engine::GameObject::Create("svc");
    auto* service = go->AddComponent<CounterService>();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->initializeCalls, 1);
    EXPECT_TRUE(Lumo::HasService<CounterService>());
    EXPECT_EQ(Lumo::GetService<CounterService>(), service);
    EXPECT_EQ(service->SaveKeyPrefix(), "Lumo.");

    // Services destroyed in other tests may have raised this static count.
    CounterService::deInitializeCalls = 0;
    engine::Destroy(go);
    // The checks wait for a step so that the requested destruction has been carried out.
    engine::World::Step();
    EXPECT_FALSE(Lumo::HasService<CounterService>());
    EXPECT_EQ(CounterService::deInitializeCalls, 1);
}

TEST_F(ServiceRegistryTest, AServiceIsFoundByTheInterfaceItRegistersUnderUntilDestroyed) {
    auto* go = engine::GameObject::Create("svc");
    auto* service = go->AddComponent<GreeterService>();
    EXPECT_EQ(Lumo::GetService<GreeterService>(), service);
    // The cast gives the address of the IGreeter part, which may differ from that of the whole
    // object. An ASSERT is used because the next line calls through the pointer.
    ASSERT_EQ(Lumo::GetService<IGreeter>(), static_cast<IGreeter*>(service));
    EXPECT_EQ(Lumo::GetService<IGreeter>()->Greet(), 7);

    engine::Destroy(go);
    engine::World::Step();
    EXPECT_FALSE(Lumo::HasService<IGreeter>());
    engine::LogCapture log;
    EXPECT_EQ(Lumo::GetService<IGreeter>(), nullptr);
    EXPECT_EQ(log.Count("There is no service like : Lumoworks.Testing.IGreeter"), 1);
}

TEST_F(ServiceRegistryTest, AServiceAskedForByItsInterfaceBeforeItsCreationHookStartsAtOnce) {
    GreeterUser* user = nullptr;
    GreeterService* greeter = nullptr;
    {
        // Holds back the creation hooks until the block ends. GreeterUser was added first, so it
        // starts first and asks for a greeter whose own hook has not run; the lookup has to start
        // that greeter.
        engine::World::BuildScope build;
        auto* go = engine::GameObject::Create("services");
        user = go->AddComponent<GreeterUser>();
        greeter = go->AddComponent<GreeterService>();
    }
    EXPECT_EQ(user->greeterSeenAtStart, static_cast<IGreeter*>(greeter));
    EXPECT_TRUE(greeter->IsInitialized());
    EXPECT_EQ(Lumo::GetService<GreeterService>(), greeter);
}

// The refused duplicate still runs Initialize, but the registry keeps pointing at the first
// service. When the duplicate is destroyed it must not remove an entry that belongs to the other
// one.
TEST_F(ServiceRegistryTest, DuplicateIsRefusedButInitialisedAndItsDestructionKeepsTheLiveOne) {
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("a")->AddComponent<CounterService>();
    auto* secondObject = engine::GameObject::Create("b");
    auto* second = secondObject->AddComponent<CounterService>();
    EXPECT_EQ(log.Count("Lumoworks.Testing.CounterService service is already registered."), 1);
    EXPECT_EQ(second->initializeCalls, 1);
    EXPECT_EQ(Lumo::GetService<CounterService>(), first);

    engine::Destroy(secondObject);
    engine::World::Step();
    EXPECT_EQ(Lumo::GetService<CounterService>(), first);
}

TEST_F(ServiceRegistryTest, DestroyingTheRegisteredOneLeavesTheSurvivorUnregistered) {
    auto* firstObject = engine::GameObject::Create("a");
    firstObject->AddComponent<CounterService>();
    // This one is refused while the first is registered, and nothing registers it later when the
    // first goes away.
    engine::GameObject::Create("b")->AddComponent<CounterService>();
    engine::Destroy(firstObject);
    engine::World::Step();

    engine::LogCapture log;
    EXPECT_EQ(Lumo::GetService<CounterService>(), nullptr);
    EXPECT_FALSE(Lumo::HasService<CounterService>());
    // The lookup gives null but logs no missing service, unlike the inactive case below, where
    // each miss is logged.
    EXPECT_EQ(log.Count("There is no service like"), 0)
        << "the survivor was found, already started";
}

TEST_F(ServiceRegistryTest, ServiceAskedForBeforeItsCreationHookStartsAtOnce) {
    CounterService* counter = nullptr;
    OtherService* other = nullptr;
    {
        engine::World::BuildScope build;  // both wake together, in creation order
        auto* go = engine::GameObject::Create("services");
        other = go->AddComponent<OtherService>();
        counter = go->AddComponent<CounterService>();
    }
    EXPECT_EQ(other->counterSeenAtStart, counter);
    // The lookup from OtherService has already started the counter. When its own hook runs as the
    // scope closes, a second start would make this 2.
    EXPECT_EQ(counter->initializeCalls, 1) << "its own creation hook must be a no-op";
}

TEST_F(ServiceRegistryTest, InactiveServiceIsNotFoundAndEachMissLogs) {
    auto* go = engine::GameObject::Create("svc");
    // Switched off before the component is added, so the service is never started by its creation
    // hook.
    go->SetActive(false);
    go->AddComponent<CounterService>();
    engine::LogCapture log;
    EXPECT_EQ(Lumo::GetService<CounterService>(), nullptr);
    EXPECT_EQ(Lumo::GetService<CounterService>(), nullptr);
    // Two lookups give two messages: a miss is neither remembered nor silenced.
    EXPECT_EQ(log.Count("There is no service like : Lumoworks.Testing.CounterService"), 2);
    EXPECT_FALSE(Lumo::HasService<CounterService>());
}

TEST_F(ServiceRegistryTest, HasServiceNeverStartsAService) {
    CounterService* counter = nullptr;
    {
        engine::World::BuildScope build;
        counter = engine::GameObject::Create("svc")->AddComponent<CounterService>();
        // Inside the scope the service exists but has not started. GetService would start it here,
        // while HasService must answer false and leave it alone.
        EXPECT_FALSE(Lumo::HasService<CounterService>());
        EXPECT_FALSE(counter->IsInitialized());
    }
    EXPECT_TRUE(counter->IsInitialized());
}

TEST_F(ServiceRegistryTest, SettingsLoadOnFirstUseAndRetryWhileMissing) {
    // Nothing is registered yet. This null must not be cached, or the call after Register would
    // still fail.
    EXPECT_EQ(Lumo::Settings(), nullptr);
    engine::Resources::Register("LumoSettings", {{"gameScene", "content/scenes/Game.scene"},
                                                 {"permanentScenes", {"a/P.scene"}},
                                                 {"loadingColor", {0.5, 0.5, 0.5, 1}}});
    auto settings = Lumo::Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GameScene().ScenePath(), "content/scenes/Game.scene");
    ASSERT_EQ(settings->PermanentScenes().size(), 1u);
    EXPECT_EQ(settings->PermanentScenes()[0].ScenePath(), "a/P.scene");
    // The registered data has no currency entry, and a missing list reads as an empty one.
    EXPECT_TRUE(settings->CurrencyScriptables().empty());
    EXPECT_EQ(Lumo::Settings(), settings) << "cached";
}

}  // namespace
