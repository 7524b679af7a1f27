// The banner backdrop: twice the banner's height, 70 more on a tall screen, hidden without a
// banner; it follows the facade's banner events while enabled.

#include "framework/loading/banner_background_handler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "framework/lumo_framework.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Screen;
using engine::World;
using Lumoworks::Framework::BannerBackgroundHandler;

// The handler reads the banner state from static members of LumoFramework and listens to its
// static events. The tests set or raise these directly, with no real banner.
class BannerBackgroundHandlerTest : public testsupport::WorldTest {
  protected:
    void TearDown() override {
        // Static values outlive the world, so a banner left loaded here would show up in the next
        // test.
        LumoFramework::IsBannerLoaded = false;
        LumoFramework::BannerHeight = 0;
        WorldTest::TearDown();
    }

    BannerBackgroundHandler* MakeHandler() {
        GameObject* object = GameObject::CreateWith<engine::RectTransform>("BannerBackground");
        auto* handler = object->AddComponent<BannerBackgroundHandler>();
        GameObject* backdrop =
            GameObject::CreateWith<engine::RectTransform>("Backdrop", object->transform());
        // The image is assigned only after the handler was added, so the handler has to manage
        // without it until its first frame.
        handler->backgroundImage = backdrop->AddComponent<engine::Image>();
        // The width and the small height of 10 are starting values that show later whether the
        // handler changed them.
        Rect(handler)->SetSizeDelta({1080, 10});
        return handler;
    }

    static engine::RectTransform* Rect(BannerBackgroundHandler* handler) {
        return handler->backgroundImage->rectTransform();
    }
    static float Height(BannerBackgroundHandler* handler) { return Rect(handler)->sizeDelta().y; }
    static bool Shown(BannerBackgroundHandler* handler) {
        // Hidden means that the image component is off, while its object stays as it is.
        return handler->backgroundImage->enabled();
    }
};

TEST_F(BannerBackgroundHandlerTest, ALoadedBannerSizesTheBackdropAtStart) {
    struct Case {
        int width, height;
        float backdrop;
    };
    // A screen is tall when its height is more than twice its width. A banner of 50 gives 100, and
    // 170 on a tall screen. 1000 x 2000 is exactly twice and gets no extra, while one pixel more
    // does.
    for (const Case& c : std::vector<Case>{
             {1080, 2340, 170}, {1080, 1920, 100}, {1000, 2000, 100}, {1000, 2001, 170}}) {
        World::Reset();
        Screen::SetResolution(c.width, c.height, 400);
        // The banner is already loaded before the handler exists, so no event will come and the
        // size has to be taken from the static values at start.
        LumoFramework::IsBannerLoaded = true;
        LumoFramework::BannerHeight = 50;
        BannerBackgroundHandler* handler = MakeHandler();
        World::Step();
        EXPECT_TRUE(Shown(handler));
        EXPECT_FLOAT_EQ(Height(handler), c.backdrop) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(Rect(handler)->sizeDelta().x, 1080) << "only the height changes";
    }
}

TEST_F(BannerBackgroundHandlerTest, WithoutABannerTheBackdropIsHidden) {
    Screen::SetResolution(1080, 1920, 400);
    BannerBackgroundHandler* handler = MakeHandler();
    World::Step();
    EXPECT_FALSE(Shown(handler));
    // Hiding leaves the size alone, so the height is still the 10 from MakeHandler.
    EXPECT_FLOAT_EQ(Height(handler), 10);
}

TEST_F(BannerBackgroundHandlerTest, FollowsTheBannerEventsWhileEnabled) {
    Screen::SetResolution(1080, 2340, 400);
    BannerBackgroundHandler* handler = MakeHandler();
    World::Step();
    // BannerHeight stays 0 here, so the height must come from the event's argument: twice 60 plus
    // 70 for the tall screen is 190.
    LumoFramework::OnBannerLoaded.Invoke(60);
    EXPECT_TRUE(Shown(handler));
    EXPECT_FLOAT_EQ(Height(handler), 190);
    LumoFramework::OnBannerLoaded.Invoke(60);
    EXPECT_FLOAT_EQ(Height(handler), 190) << "set again, not added up";
    LumoFramework::OnBannerFailed.Invoke();
    EXPECT_FALSE(Shown(handler));

    handler->SetEnabled(false);
    LumoFramework::OnBannerLoaded.Invoke(30);
    EXPECT_FALSE(Shown(handler)) << "a disabled handler does not listen";
    handler->SetEnabled(true);
    // Enabling subscribes again, and twice 30 plus 70 gives 130.
    LumoFramework::OnBannerLoaded.Invoke(30);
    EXPECT_TRUE(Shown(handler));
    EXPECT_FLOAT_EQ(Height(handler), 130);

    engine::Destroy(handler->gameObject());
    World::Step();
    // The events are static, so a subscription left behind would call into a destroyed handler.
    EXPECT_EQ(LumoFramework::OnBannerLoaded.Count(), 0);
    EXPECT_EQ(LumoFramework::OnBannerFailed.Count(), 0);
}

TEST_F(BannerBackgroundHandlerTest, ABackdropOnTheHandlersOwnObjectComesBackAfterAFailure) {
    Screen::SetResolution(1080, 1920, 400);
    GameObject* object = GameObject::CreateWith<engine::RectTransform>("BannerBackground");
    auto* handler = object->AddComponent<BannerBackgroundHandler>();
    // The image shares the handler's object here. If a failure switched off the whole object and
    // not just the image, the handler would stop listening and miss the next loaded banner.
    handler->backgroundImage = object->AddComponent<engine::Image>();
    World::Step();
    LumoFramework::OnBannerFailed.Invoke();
    LumoFramework::OnBannerLoaded.Invoke(50);
    EXPECT_TRUE(Shown(handler));
    // This screen is not tall, so the height is just twice 50.
    EXPECT_FLOAT_EQ(Height(handler), 100);
}

}  // namespace
