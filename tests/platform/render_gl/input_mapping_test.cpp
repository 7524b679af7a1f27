// SDL events as the game's input: the mouse and touches as fingers in screen pixels from the
// bottom-left, keys, the window's close, and minimising or focus as the pause notice.

#include "render_gl/input_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"
#include "touch/touch.h"

namespace {

using engine::KeyCode;
using engine::World;
using render_gl::InputMapper;
using touch::Finger;
using touch::Touch;

// SDL_Event is a union, and motion and button events keep x and y in different members, so the
// type decides which one is filled. The position is in window points from the top-left corner.
// Zeroing the event leaves its source id at 0, an ordinary mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from its top-left corner, not in points, so
// the mapper has to treat them differently from the mouse.
SDL_Event Finger_(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Window events share one SDL type; what happened is in the inner event field.
SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Collects what the game would hear. The mapper is set to two pixels a point and turns y over, so
// the window point (x, y) becomes the pixel (2x, 200 - 2y): (50, 25) gives (100, 150).
class InputMappingTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A window of 200 x 100 points drawn at 400 x 200 pixels.
        mapper.SetScreen({200, 100}, {400, 200});
        Touch::OnFingerDown().Subscribe([this](const Finger& f) { Record("down", f); });
        Touch::OnFingerUp().Subscribe([this](const Finger& f) { Record("up", f); });
        engine::Application::pauseChanged().Subscribe(
            [this](bool paused) { pauses.push_back(paused); });
    }
    // Writes an event as "down -1 100,150": kind, finger index, pixel. The cast drops fractions,
    // so the tests use points that map to whole pixels.
    void Record(const char* what, const Finger& f) {
        events.push_back(std::string(what) + " " + std::to_string(f.index) + " " +
                         std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
                         std::to_string(static_cast<int>(f.screenPosition.y)));
    }

    InputMapper mapper;
    std::vector<std::string> events;
    std::vector<bool> pauses;
};

TEST_F(InputMappingTest, TheLeftMouseButtonIsFingerMinusOneInScreenPixelsFromTheBottom) {
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 25));
    mapper.Handle(Mouse(SDL_MOUSEMOTION, 60, 30));
    // Press and move are handled before one step, yet the press is reported where it happened, at
    // (100, 150), while the finger already stands at (120, 140).
    World::Step();
    ASSERT_EQ(Touch::Fingers().size(), 1u);
    EXPECT_EQ(Touch::Fingers()[0].index, InputMapper::kMouseFinger);
    EXPECT_FLOAT_EQ(Touch::Fingers()[0].screenPosition.x, 120);
    EXPECT_FLOAT_EQ(Touch::Fingers()[0].screenPosition.y, 140);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP, 60, 30));
    World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down -1 100,150", "up -1 120,140"}));
}

TEST_F(InputMappingTest, OtherButtonsHoveringAndTouchCopiesMakeNoFinger) {
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_BUTTON_RIGHT));
    mapper.Handle(Mouse(SDL_MOUSEMOTION, 60, 30));
    SDL_Event copy = Mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    // SDL can send a mouse event as a copy of a touch, marked with this id. Taking it as well
    // would make two fingers out of one touch.
    copy.button.which = SDL_TOUCH_MOUSEID;
    mapper.Handle(copy);
    World::Step();
    EXPECT_TRUE(events.empty());
}

// SDL's ids are arbitrary, so the mapper hands out the lowest free index: 77 gets 0, 12 gets 1,
// and after 77 lifts, 5 gets 0 again. The four events fall in one step and must still arrive in
// order. The position (0.5, 0.25) becomes (0.5 * 400, 200 - 0.25 * 200) = (200, 150).
TEST_F(InputMappingTest, TouchesAreFingersFromZeroAndFreedIndicesComeBack) {
    mapper.Handle(Finger_(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    mapper.Handle(Finger_(SDL_FINGERDOWN, 12, 0.0f, 1.0f));
    mapper.Handle(Finger_(SDL_FINGERUP, 77, 0.5f, 0.25f));
    mapper.Handle(Finger_(SDL_FINGERDOWN, 5, 1.0f, 0.0f));
    mapper.Handle(Finger_(SDL_FINGERMOTION, 99, 0.1f, 0.1f));  // never down: ignored
    World::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down 0 200,150", "down 1 0,0", "up 0 200,150",
                                                "down 0 400,200"}));
}

TEST_F(InputMappingTest, KeysTheGameKnowsAreHeldUntilReleasedAndRepeatsAreIgnored) {
    EXPECT_EQ(InputMapper::KeyFor(SDLK_BACKQUOTE), KeyCode::BackQuote);
    EXPECT_EQ(InputMapper::KeyFor(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(InputMapper::KeyFor(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(InputMapper::KeyFor(SDLK_q), KeyCode::Q);
    // A key outside the mapping gives nullopt rather than some default key.
    EXPECT_EQ(InputMapper::KeyFor(SDLK_LSHIFT), std::nullopt);

    // Made before the first key event, so that warnings from the whole sequence are counted.
    engine::LogCapture log;
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_SPACE, true));
    World::Step();
    EXPECT_TRUE(engine::Keyboard::GetKeyDown(KeyCode::Space));
    mapper.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    mapper.Handle(Key(SDL_KEYUP, SDLK_SPACE));  // a second release of a key no longer held
    World::Step();
    EXPECT_TRUE(engine::Keyboard::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(engine::Keyboard::GetKey(KeyCode::Space));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0)
        << "no press or release the keyboard would refuse";
}

// There are two grounds for a pause, no focus and minimised, and the game is paused while either
// holds. The notice is sent only when the combined state changes: losing focus sends it,
// minimising adds nothing, restoring leaves the lost focus, and regaining focus ends the pause.
TEST_F(InputMappingTest, MinimisingOrLosingFocusPausesOnceAndLetsGoOfWhatIsHeld) {
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 25));
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_a));
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    EXPECT_FALSE(engine::Application::isFocused());
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(pauses, (std::vector<bool>{true})) << "still without focus";
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // No button or key release was sent, so after this step the finger and the key can be gone
    // only because the pause let go of them.
    World::Step();
    EXPECT_TRUE(Touch::Fingers().empty());
    EXPECT_FALSE(engine::Keyboard::GetKey(KeyCode::A));
}

TEST_F(InputMappingTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(engine::Application::quitRequested());
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine::Application::quitRequested());
    // Cleared in between, so the second check proves that SDL_QUIT asks to quit by itself, without
    // the window's close event.
    engine::Application::ClearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    mapper.Handle(quit);
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
