// The update popup: its text names the product, the newer version and the store; its button opens
// the running platform's store page. Values are shown as they are, never read as markup or format.

#include "framework/popups/update_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text_layout.h"
#include "framework/engagement/engagement_fixture.h"
#include "framework/lumo_framework.h"
#include "framework/popups/lumo_popup_factory.h"
#include "framework/popups/lumo_popup_handler.h"
#include "sdk/in_app_browser.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::World;
using Lumoworks::Framework::LumoPopupFactory;
using Lumoworks::Framework::LumoPopupHandler;
using Lumoworks::Framework::LumoPopupSignalBus;
using Lumoworks::Framework::LumoPopupTemplate;
using Lumoworks::Framework::UpdatePopup;

// {0} is filled with the product name, {1} with the newer version and {2} with the store's name
// for the platform.
constexpr const char* kEditorText = "{0} has a new version {1} on {2}.";

// The text as shown: tags taken out, the invisible word joiners too.
std::string Shown(const engine::Text& text) {
    std::u32string characters = engine::ParseRichText(text.text(), true).characters;
    // U+2060 has no width, so leaving it in would make two strings that look the same compare as
    // different.
    std::erase(characters, U'\u2060');
    return engine::ToUtf8(characters);
}

class UpdatePopupTest : public testsupport::EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        // The list of opened pages is static and would otherwise carry over from an earlier test.
        sdk::InAppBrowser::ClearRecord();
        // The product name goes into the text and the page title, and the third value, the
        // application id, into the Android store address.
        Application::SetProductInfo("Lumo Run", "1.0.0", "com.lumoworks.run", "Lumoworks");
        LumoFramework::Settings().latestAppVersion = "1.2.0";
        // Used for the iOS address only, where it follows "id" in the path.
        LumoFramework::Settings().AppleStoreId = "1234567";
        bus = std::make_shared<LumoPopupSignalBus>();
        auto parent = GameObject::CreateWith<engine::RectTransform>("Popups");
        // The lambda reads the static editorText when a copy is built, so a test can still change
        // the text after SetUp, up to the moment it shows the popup.
        auto templ = engine::MakeUITemplate("Update", [](GameObject& root) {
            auto* popup = root.AddComponent<UpdatePopup>();
            popup->content = GameObject::CreateWith<engine::RectTransform>("Text", root.transform())
                                 ->AddComponent<engine::Text>();
            popup->content->SetText(editorText);
            popup->storeText.iOS = "the App Store";
            popup->storeText.android = "Google Play";
        });
        handler = std::make_unique<LumoPopupHandler>(
            bus,
            LumoPopupHandler::Settings{parent->transform(),
                                       {LumoPopupTemplate::Of<UpdatePopup>(templ)}},
            std::make_shared<LumoPopupFactory>(bus, nullptr, nullptr, nullptr));
    }
    void TearDown() override {
        handler.reset();
        // editorText is static, so a text changed by one test has to be put back for the next.
        editorText = kEditorText;
        EngagementTest::TearDown();
    }

    UpdatePopup* ShowPopup() {
        handler->Show<UpdatePopup>(0);
        // The newest popup is the last in the list; taking the first would return an old one when
        // earlier popups are still open, as in the platform loop.
        auto* popup = dynamic_cast<UpdatePopup*>(handler->activePopups().back());
        // The text is filled in when the popup starts, which takes a world step after Show; before
        // that the content still holds the editor's text.
        World::Step();  // starts
        return popup;
    }

    static inline std::string editorText = kEditorText;
    std::shared_ptr<LumoPopupSignalBus> bus;
    std::unique_ptr<LumoPopupHandler> handler;
};

TEST_F(UpdatePopupTest, TheTextAndTheStorePageFollowTheRunningPlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        std::string text, url;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "Lumo Run has a new version 1.2.0 on Google Play.",
         "https://play.google.com/store/apps/details?id=com.lumoworks.run"},
        {engine::RuntimePlatform::IPhonePlayer,
         "Lumo Run has a new version 1.2.0 on the App Store.",
         "https://apps.apple.com/app/id1234567"},
    };
    for (const Case& c : cases) {
        // Set before the popup is shown, because the store's name goes into the text when the
        // popup starts.
        Application::SetPlatform(c.platform);
        UpdatePopup* popup = ShowPopup();
        EXPECT_EQ(popup->content->text(), c.text);
        popup->UpdateApp();
        ASSERT_FALSE(sdk::InAppBrowser::openedPages().empty());
        EXPECT_EQ(sdk::InAppBrowser::openedPages().back().url, c.url);
        EXPECT_EQ(sdk::InAppBrowser::openedPages().back().title, "Lumo Run");
        EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the popup stays open";
    }
}

TEST_F(UpdatePopupTest, RemoteAndNamedValuesAreShownAsTheyAre) {
    // Holds a link, an open tag and two placeholders. Formatting the result a second time would
    // turn {0}{2} into the product and store names.
    const std::string version = "<link=\"https://elsewhere.example\">9</link> {0}{2}<b>";
    LumoFramework::Settings().latestAppVersion = version;
    // The {1} in the product name catches placeholders replaced one after another: the version,
    // filled in later, would land inside the name.
    Application::SetProductInfo("<i>Lumo</i> {1}", "1.0.0", "com.lumoworks.run", "Lumoworks");
    UpdatePopup* popup = ShowPopup();
    EXPECT_TRUE(popup->content->links().empty()) << "no link from a remote value";
    EXPECT_EQ(Shown(*popup->content),
              "<i>Lumo</i> {1} has a new version " + version + " on Google Play.");
}

TEST_F(UpdatePopupTest, AnEditorTextThatIsNoFormatIsShownAsItIs) {
    // The brace is not closed, so the text cannot be used as a format. It stays as written, and
    // one message under the popup's tag says so.
    editorText = "Version {1 is out";
    UpdatePopup* popup = ShowPopup();
    EXPECT_EQ(popup->content->text(), "Version {1 is out");
    ASSERT_EQ(Messages(UpdatePopup::kTag).size(), 1u);
    EXPECT_NE(Messages(UpdatePopup::kTag)[0].find("no format"), std::string::npos);
}

}  // namespace
