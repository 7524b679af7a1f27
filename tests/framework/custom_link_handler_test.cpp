/*
 * Checks that a tap on a link inside a text opens its address in the in-app browser, and that
 * other taps open nothing. The fixture builds an event system, a canvas and a text that carries
 * the handler. A test taps one parsed character through the event system, as a finger would, and
 * then reads the browser's record of opened pages.
 */
#include "framework/custom_link_handler.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "sdk/in_app_browser.h"
#include "support/world_fixture.h"

namespace {

class CustomLinkHandlerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetResolution(1000, 800, 160);
        // The record is static, so pages opened by an earlier test would otherwise be counted
        // here.
        sdk::InAppBrowser::ClearRecord();
        engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go =
            engine::GameObject::CreateWith<engine::RectTransform>("text", canvas->transform());
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({600, 100});
        text = go->AddComponent<engine::Text>();
        text->SetText(
            "Read the <link=\"https://example.com/terms\">terms</link> or <link=\"\">x</link>");
        go->AddComponent<Lumoworks::Framework::CustomLinkHandler>();
    }

    // Taps the middle of the parsed character at that index.
    void TapCharacter(int index) {
        // The index counts parsed characters, without the tags, and at() throws if it is out of
        // range. The centre of the box is in the text's local space, so it goes through the
        // transform first. The resulting x and y are then used directly as screen pixels.
        engine::Rect box = text->layout().characters.at(static_cast<size_t>(index));
        engine::Vector3 world =
            text->transform()->TransformPoint(engine::Vector3(box.center().x, box.center().y, 0));
        engine::Vector2 screen(world.x, world.y);
        auto* events = engine::EventSystem::current();
        events->PointerDown(0, screen);
        events->PointerUp(0, screen);
    }

    engine::Text* text = nullptr;
};

TEST_F(CustomLinkHandlerTest, ATapOnALinkOpensItWithTheProductNameAsTitle) {
    const auto& link = text->links().at(0);
    // One past the first character is the "e" of "terms", well inside the link.
    TapCharacter(link.firstCharacterIndex + 1);
    ASSERT_EQ(sdk::InAppBrowser::openedPages().size(), 1u);
    EXPECT_EQ(sdk::InAppBrowser::openedPages()[0].url, "https://example.com/terms");
    EXPECT_EQ(sdk::InAppBrowser::openedPages()[0].title, engine::Application::productName());
}

TEST_F(CustomLinkHandlerTest, OnlyWebLinksOpen) {
    // The last entry has no scheme at all. Every pass replaces the text and taps the "p" of
    // "open".
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "mail"}) {
        text->SetText(std::string("<link=\"") + link + "\">open</link>");
        TapCharacter(1);
    }
    EXPECT_TRUE(sdk::InAppBrowser::openedPages().empty());
    // The same tap with an http address opens a page, so the empty record above comes from the
    // addresses and not from a tap that missed.
    text->SetText("<link=\"http://example.com\">open</link>");
    TapCharacter(1);
    EXPECT_EQ(sdk::InAppBrowser::openedPages().size(), 1u);
}

TEST_F(CustomLinkHandlerTest, PlainTextAndEmptyLinksOpenNothing) {
    TapCharacter(0);
    // The second link surrounds the "x" and has an empty address, so the tap does hit a link but
    // there is nothing to open.
    TapCharacter(text->links().at(1).firstCharacterIndex);
    EXPECT_TRUE(sdk::InAppBrowser::openedPages().empty());
}

}  // namespace
