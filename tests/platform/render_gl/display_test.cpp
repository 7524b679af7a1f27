// The display as the game uses it: SDL's own event queue feeding the UI, screenshots of the
// last frame, and the debug panel's keys and sections.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "render_fixture.h"
#include "render_gl/debug_panel.h"
#include "render_gl/screenshot.h"
#include "touch/touch.h"

namespace {

using engine::World;

class DisplayTest : public rendertest::RenderTest {};

// Queues a left-button event as SDL would deliver it, with x and y in window coordinates. Nothing
// reaches the game until PollEvents takes it from the queue.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST_F(DisplayTest, AMouseClickFromTheEventQueueClicksTheButtonUnderIt) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::RectTransform* canvas = MakeCanvas();
    // The button covers the top-left quarter of the screen.
    engine::RectTransform* rect =
        MakeBox("Button", canvas, 0, kHeight / 2, kWidth / 2, kHeight / 2);
    rect->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rect->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe([&] { ++clicks; });
    World::Step();

    std::vector<bool> overGui;
    // Gets one entry per press: whether the press was over the UI. The mouse is reported as a
    // finger with index -1, which sets it apart from real touches.
    touch::Touch::OnFingerDown().Subscribe([&](const touch::Finger& f) {
        EXPECT_EQ(f.index, -1);
        overGui.push_back(f.isOverGui);
    });
    // SDL counts from the top: y 10 is near the top of the screen.
    PushMouse(SDL_MOUSEBUTTONDOWN, 20, 10);
    // Polling takes the events from SDL's queue and the step lets the UI act on them, so the order
    // matters. Press and release go through separate frames here, as with a real click.
    display().PollEvents();
    World::Step();
    PushMouse(SDL_MOUSEBUTTONUP, 20, 10);
    display().PollEvents();
    World::Step();
    EXPECT_EQ(overGui, (std::vector<bool>{true}));
    EXPECT_EQ(clicks, 1);

    // The bottom half is not the button.
    PushMouse(SDL_MOUSEBUTTONDOWN, 20, kHeight - 10);
    PushMouse(SDL_MOUSEBUTTONUP, 20, kHeight - 10);
    display().PollEvents();
    World::Step();
    EXPECT_EQ(overGui, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayTest, FocusEventsPauseAndResumeAndTheQuitEventAsksToQuit) {
    std::vector<bool> pauses;
    engine::Application::pauseChanged().Subscribe([&](bool p) { pauses.push_back(p); });
    // SDL_PushEvent copies the event into the queue, so the same variable can be changed and
    // pushed again for the focus gain.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A single poll must drain all three events in order: loss pauses, gain resumes, and quit sets
    // a request that the game can read while it keeps running.
    display().PollEvents();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(DisplayTest, AScreenshotHoldsTheLastFrame) {
    engine::RectTransform* canvas = MakeCanvas();
    MakeBox("Left", canvas, 0, 0, kWidth / 2, kHeight)
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor({1, 0, 0, 1});
    // The step draws the frame that the screenshot then reads.
    World::Step();
    // The test does not create the shots folder itself before saving into it.
    const std::string path = dataDir() + "/shots/frame.png";
    ASSERT_TRUE(display().SaveScreenshot(path));

    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the decoded bytes line
    // up with the RGBA bytes of the frame.
    unsigned char* png = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    render_gl::Pixels frame = display().ReadFrame();
    // A byte-for-byte match also shows that ReadFrame returns its rows in the file's order, top
    // row first.
    EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), png));
    // The file's first row is the top of the screen; the left half is red.
    EXPECT_EQ(png[0], 255);
    EXPECT_EQ(png[1], 0);
    stbi_image_free(png);

    engine::LogCapture log;
    // An empty frame has to be refused before the file is opened, or an empty file would be left
    // behind, which the last check rules out.
    EXPECT_FALSE(render_gl::WritePng(dataDir() + "/empty.png", {}));
    EXPECT_TRUE(log.Contains("there is no frame to write"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/empty.png"));
}

TEST_F(DisplayTest, TheDebugPanelOpensOnBackQuoteOrF1AndDrawsItsSections) {
    // The section outlives the test, in the panel's registry.
    auto drawn = std::make_shared<int>(0);
    render_gl::DebugPanel::AddSection("Test", [drawn] { ++*drawn; });
    render_gl::DebugPanel& panel = display().debugPanel();
    EXPECT_FALSE(panel.open());
    World::Step();
    EXPECT_EQ(*drawn, 0);

    // The key is handled before the panel draws, so the section already runs in the frame of the
    // press.
    engine::Keyboard::SimulateKeyDown(engine::KeyCode::BackQuote);
    World::Step();
    EXPECT_TRUE(panel.open());
    EXPECT_EQ(*drawn, 1) << "drawn in the frame it opened";
    engine::Keyboard::SimulateKeyUp(engine::KeyCode::BackQuote);
    // The panel is still open in this frame and draws once more, which makes the count 2.
    World::Step();
    EXPECT_TRUE(panel.open()) << "a release does not toggle";

    // F1 closes the panel before that frame is drawn, so neither this step nor the next adds to
    // the 2.
    engine::Keyboard::SimulateKeyDown(engine::KeyCode::F1);
    World::Step();
    EXPECT_FALSE(panel.open());
    engine::Keyboard::SimulateKeyUp(engine::KeyCode::F1);
    World::Step();
    EXPECT_EQ(*drawn, 2) << "not drawn while closed";
    // Stops the test if the list is not exactly one long, since the next line reads its first
    // entry. A section registered elsewhere in this test program would fail here.
    ASSERT_EQ(render_gl::DebugPanel::sections().size(), 1u);
    EXPECT_EQ(render_gl::DebugPanel::sections()[0].name, "Test");
}

}  // namespace
