/*
 * Follows feedback popups from creation through their animation to their destruction, and checks
 * how the service picks a template and a parent canvas. FeedbackService makes an instance from a
 * list entry matching the requested type; Appear then starts a sequence of pop, wobbles and exit,
 * after which the object destroys itself. Since that can happen during any frame, tests hold
 * long-running feedbacks in an engine::Ref and test it before each use. Times are checked against
 * the default duration of 0.25 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "presentation/colored_text_feedback.h"
#include "presentation/emoji_feedback.h"
#include "presentation/feedback_service.h"
#include "presentation/panel_service.h"
#include "presentation/text_feedback.h"
#include "support/world_fixture.h"
#include "tween/tweens.h"

namespace {

using namespace Lumoworks::FeedbackSystem;
using engine::Vector2;
using Lumoworks::PanelSystem::PanelService;
using Lumoworks::PanelSystem::PanelTemplate;

// The name is what lets a test tell one sprite from another.
engine::SpriteRef MakeSprite(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

// The unchecked cast holds because the object is created with a RectTransform.
engine::RectTransform* Child(const std::string& name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
}

// A feedback as a designer builds it: a group, and the content with a label or an image.
template <class T>
engine::TemplateRef FeedbackTemplate(const std::string& name,
                                     std::vector<EmojiDetail> emojis = {}) {
    // The builder takes its own copy of the emoji list, since it can run after this function has
    // returned, once for each feedback made.
    return engine::MakeUITemplate(name, [emojis](engine::GameObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        T* feedback = root.AddComponent<T>();
        feedback->content = Child("Content", root.transform());
        // The choice is made at compile time because the emoji type has no text member, nor the
        // text types an image. Testing for the base class covers the coloured text as well.
        if constexpr (std::is_base_of_v<TextFeedback, T>)
            feedback->textMesh =
                feedback->content->gameObject()->template AddComponent<engine::Text>();
        if constexpr (std::is_same_v<T, EmojiFeedback>) {
            feedback->image =
                feedback->content->gameObject()->template AddComponent<engine::Image>();
            // Starts with a sprite on purpose, so a null sprite later proves that the feedback
            // cleared it.
            feedback->image->SetSprite(MakeSprite("placeholder"));
            feedback->emojiSprites = emojis;
        }
    });
}

// The signed angle about z, in (-180, 180].
float AngleZ(const engine::Transform* t) {
    // Euler angles come back as 0 to 360, so a swing to -30 reads as 330 and is turned back here.
    float z = t->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Two canvases are needed: the service's own, which is the default parent, and the panel
// service's, used when the first is gone.
class FeedbackTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* panels = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        panelCanvas = panels->AddComponent<engine::Canvas>();
        panels->AddComponent<PanelService>();

        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Feedbacks");
        serviceCanvas = go->AddComponent<engine::Canvas>();
        service = go->AddComponent<FeedbackService>();
        // Each entry ties a feedback type to its template. HeartEyes appears twice in the emoji
        // list so a test can show that the first match wins.
        service->feedbackPrefabs = {
            PanelTemplate::Of<TextFeedback>(FeedbackTemplate<TextFeedback>("Text")),
            PanelTemplate::Of<ColoredTextFeedback>(
                FeedbackTemplate<ColoredTextFeedback>("Colored")),
            PanelTemplate::Of<EmojiFeedback>(FeedbackTemplate<EmojiFeedback>(
                "Emoji", {{MakeSprite("heart 1"), EmojiType::HeartEyes},
                          {MakeSprite("nerd"), EmojiType::NerdFace},
                          {MakeSprite("heart 2"), EmojiType::HeartEyes}})),
        };
    }

    // Rounds to the nearest frame: 0.25 s at 1/60 s is 15 frames, but the float quotient can fall
    // just short of 15 and would be cut to 14.
    static void RunSeconds(float seconds) {
        engine::World::RunFrames(
            static_cast<int>(seconds / engine::World::virtualFrameTime() + 0.5f));
    }

    engine::Canvas* panelCanvas = nullptr;
    engine::Canvas* serviceCanvas = nullptr;
    FeedbackService* service = nullptr;
};

TEST_F(FeedbackTest, ADefaultTextFeedbackPopsWobblesFiveTimesDriftsUpFadingAndGoes) {
    TextFeedback* made = service->Create<TextFeedback>();
    ASSERT_NE(made, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    engine::Ref<TextFeedback> feedback(made);
    EXPECT_EQ(made->transform()->parent(), serviceCanvas->transform());
    // Being the last child puts it in front of its siblings on the canvas.
    EXPECT_EQ(made->transform()->GetSiblingIndex(), serviceCanvas->transform()->childCount() - 1);
    EXPECT_TRUE(made->IsInitialized());
    EXPECT_FALSE(made->IsVisible());
    EXPECT_EQ(made->Text(), "Feedback");
    EXPECT_EQ(made->content->localScale(), engine::Vector3::zero());

    made->Appear();
    engine::RectTransform* content = made->content.get();
    EXPECT_EQ(made->textMesh->text(), "Feedback");
    float start = engine::Time::time();
    float poppedScale = 0, maxAngle = 0, minAngle = 0;
    int extremes = 0;
    float lastExtreme = 0;
    float fadedAt = -1;
    // The limit of 3 s ends the loop if the feedback never goes away.
    while (feedback && engine::Time::time() - start < 3) {
        engine::World::Step();
        // The step may have destroyed the feedback, and the content and group read below would
        // have gone with it.
        if (!feedback) break;
        // Sampled once, on the first frame past 0.3 s, shortly after the 0.25 s pop has ended.
        if (engine::Time::time() - start > 0.3f && poppedScale == 0)
            poppedScale = content->localScale().x;
        float angle = AngleZ(content);
        maxAngle = std::max(maxAngle, angle);
        minAngle = std::min(minAngle, angle);
        // Counts a swing when the angle comes within 2 degrees of its 30 degree peak on the side
        // opposite the last one counted. Frames 29, 30 and -29 make two swings: 29 times 30 is
        // positive and is skipped. The first always counts, because lastExtreme is 0.
        if (std::fabs(angle) > 28 && angle * lastExtreme <= 0) {
            ++extremes;
            lastExtreme = angle;
        }
        if (fadedAt < 0 && made->CanvasGroup()->alpha() <= 0) {
            fadedAt = engine::Time::time() - start;
            // Read on the frame the fade ends, so drift and fade must finish together, with the
            // content 50 above its start.
            EXPECT_NEAR(content->anchoredPosition().y, 50, 0.01f);
            EXPECT_NEAR(content->anchoredPosition().x, 0, 0.01f);
        }
    }
    float gone = engine::Time::time() - start;
    EXPECT_FALSE(feedback) << "destroyed after its hide";
    EXPECT_NEAR(poppedScale, 1, 0.01f);
    EXPECT_NEAR(maxAngle, 30, 0.5f);
    EXPECT_NEAR(minAngle, -30, 0.5f);
    EXPECT_EQ(extremes, 6) << "the first swing, then five wobbles";
    // The pop takes 0.25 s and the fade 0.5 s, so it is invisible at 0.75 s while the wobbles go
    // on until 1.5 s.
    EXPECT_NEAR(fadedAt, 0.25f + 0.5f, 0.02f);
    EXPECT_GT(gone, 1.5f) << "the sequence lasts 1.5 s";
    EXPECT_LT(gone, 1.6f) << "then the hide routine";
    // A destroyed feedback must also leave the service's list.
    EXPECT_TRUE(service->Feedbacks().empty());
}

TEST_F(FeedbackTest, WithoutFadeTheContentTurnsBackAndShrinksInsteadOfDrifting) {
    engine::Ref<TextFeedback> feedback(service->Create<TextFeedback>());
    feedback->SetHasFadeOnDisappear(false);
    feedback->SetScale(2);
    feedback->Appear();
    float start = engine::Time::time();
    engine::RectTransform* content = feedback->content.get();
    RunSeconds(0.25f);
    EXPECT_NEAR(content->localScale().x, 2, 0.01f);
    // Brings the clock to 0.25 + 1.25 + 0.125 = 1.625 s plus a small margin, just after the turn
    // back and at the start of the shrink.
    RunSeconds(1.25f + 0.125f + 0.02f);  // the wobbles, then back to 0
    ASSERT_TRUE(feedback);
    EXPECT_NEAR(AngleZ(content), 0, 0.5f);
    EXPECT_EQ(feedback->CanvasGroup()->alpha(), 1);
    EXPECT_EQ(content->anchoredPosition(), Vector2());
    float lastScale = 2;
    while (feedback && engine::Time::time() - start < 3) {
        // Read before each step, so the last value kept is from the final frame on which the
        // content still existed.
        lastScale = content->localScale().x;
        engine::World::Step();
    }
    float gone = engine::Time::time() - start;
    EXPECT_FALSE(feedback);
    EXPECT_NEAR(lastScale, 0, 0.01f) << "shrunk to nothing before it went";
    EXPECT_GT(gone, 1.875f) << "the sequence lasts 0.25 + 5 x 0.25 + 0.125 + 0.25 s";
    EXPECT_LT(gone, 1.975f) << "then the hide routine";
}

TEST_F(FeedbackTest, EachShowFlipsTheStoredRotationSignOnADrawOfOne) {
    engine::Random::InitState(11);
    engine::Ref<TextFeedback> feedback(service->Create<TextFeedback>());
    feedback->SetAppearPosition({-40, 520});
    int flips = 0, keeps = 0;
    for (int i = 0; i < 16; ++i) {
        // Peeks at the next draw and puts the generator back, so Appear draws the same number.
        // This holds only while the flip is the first thing Appear draws.
        engine::Random::State state = engine::Random::GetState();
        bool flip = engine::Random::Range(0, 2) == 1;
        engine::Random::SetState(state);
        float before = feedback->RotationAngle();
        feedback->Appear();
        // The flip applies to the stored angle, so the sign carries over from one show to the next
        // and is not reset to positive.
        EXPECT_EQ(feedback->RotationAngle(), flip ? -before : before) << i;
        EXPECT_EQ(feedback->RectTransform()->anchoredPosition(), Vector2(-40, 520));
        (flip ? flips : keeps)++;
        // Sixteen rounds of three frames keep well within one sequence, and each Appear starts it
        // again, so the feedback survives the loop.
        engine::World::RunFrames(3);
        ASSERT_TRUE(feedback);
    }
    // Both outcomes must occur with this seed, or the loop would have tested only one branch.
    EXPECT_GT(flips, 0);
    EXPECT_GT(keeps, 0);
}

TEST_F(FeedbackTest, AColoredTextTakesItsColourAndSpreadsItsLettersOverTheDuration) {
    auto* feedback = service->Create<ColoredTextFeedback>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->Color(), engine::Color::white());
    EXPECT_EQ(feedback->CharacterSpacing(), 0);
    feedback->SetText("Bump!");
    feedback->SetColor(engine::Color(1, 0.5f, 0, 1));
    feedback->SetCharacterSpacing(12);
    feedback->Appear();
    EXPECT_EQ(feedback->textMesh->text(), "Bump!");
    EXPECT_EQ(feedback->textMesh->color(), engine::Color(1, 0.5f, 0, 1));
    engine::World::RunUntil([&] { return feedback->IsVisible(); }, 10);
    EXPECT_LT(feedback->textMesh->characterSpacing(), 2) << "the spreading starts once shown";
    // One duration of 0.25 s after becoming visible, plus a margin, the spacing must have reached
    // its full 12.
    RunSeconds(0.25f + 0.05f);
    EXPECT_NEAR(feedback->textMesh->characterSpacing(), 12, 1e-3f);
}

TEST_F(FeedbackTest, AnEmojiShowsTheFirstSpriteOfItsKindAndNoneWhenTheListHasNone) {
    auto* crying = service->Create<EmojiFeedback>();
    ASSERT_NE(crying, nullptr);
    crying->Appear();  // CryingFace by default: not in the list
    // The template began with a placeholder sprite, so null means it was removed, not that it was
    // never set.
    EXPECT_EQ(crying->image->sprite(), nullptr);

    auto* heart = service->Create<EmojiFeedback>();
    heart->SetEmoji(EmojiType::HeartEyes);
    heart->Appear();
    ASSERT_NE(heart->image->sprite(), nullptr);
    // The list holds "heart 2" for the same emoji further on.
    EXPECT_EQ(heart->image->sprite()->name, "heart 1");
}

TEST_F(FeedbackTest, CreateTakesTheGivenCanvasElseItsOwnElseThePanelServices) {
    auto* other = engine::GameObject::CreateWith<engine::RectTransform>("Other")
                      ->AddComponent<engine::Canvas>();
    EXPECT_EQ(service->Create<TextFeedback>(other)->transform()->parent(), other->transform());
    EXPECT_EQ(service->Create<TextFeedback>()->transform()->parent(), serviceCanvas->transform());

    // Removes only the canvas component, so the service itself lives on. The step lets the removal
    // take effect before the next Create looks for a canvas.
    engine::Destroy(serviceCanvas);
    engine::World::Step();
    EXPECT_EQ(service->Create<TextFeedback>()->transform()->parent(), panelCanvas->transform());
}

TEST_F(FeedbackTest, CreateUsesAGivenTemplateOverTheList) {
    auto* feedback =
        service->Create<TextFeedback>(nullptr, FeedbackTemplate<ColoredTextFeedback>("Given"));
    ASSERT_NE(feedback, nullptr);
    EXPECT_NE(dynamic_cast<ColoredTextFeedback*>(feedback), nullptr);
}

TEST_F(FeedbackTest, WithoutATemplateNothingIsMadeAndShowDoesNothing) {
    // Covers both ways to lack a template: an entry for the text type that holds null, and no
    // entry at all for the emoji type. Each call logs one error, which makes two.
    service->feedbackPrefabs = {PanelTemplate::Of<TextFeedback>(nullptr)};
    engine::LogCapture capture;
    int before = serviceCanvas->transform()->childCount();
    EXPECT_EQ(service->Create<EmojiFeedback>(), nullptr);
    service->Show<TextFeedback>();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Feedback prefab is missing!"), 2);
    EXPECT_EQ(serviceCanvas->transform()->childCount(), before);
    EXPECT_TRUE(service->Feedbacks().empty());
}

TEST_F(FeedbackTest, ShowMakesANewOneEachCallAndHideHidesTheLast) {
    service->Show<TextFeedback>();
    service->Show<TextFeedback>();
    service->Create<EmojiFeedback>();
    ASSERT_EQ(service->Feedbacks().size(), 3u);
    engine::Ref<TextFeedback> last(service->Get<TextFeedback>());
    // The emoji at index 2 was made later, yet index 1 is expected, because Get looks for the last
    // of the requested type. The cast is needed as the list holds the interface type.
    EXPECT_EQ(dynamic_cast<IFeedback*>(last.get()), service->Feedbacks()[1]);
    engine::World::RunUntil([&] { return last->IsVisible(); }, 10);

    service->Hide<TextFeedback>();
    // A few frames suffice for the hide routine, whereas the sequence alone would run 1.5 s.
    engine::World::RunFrames(4);
    EXPECT_FALSE(last) << "hidden and destroyed well before its sequence ends";
    EXPECT_EQ(service->Feedbacks().size(), 2u);
}

TEST_F(FeedbackTest, SpawnAndDespawnStopTheAnimationAndRestoreTheDefaults) {
    // Both hooks must leave the feedback in the same state, so each gets a new instance and the
    // same checks.
    for (bool spawn : {true, false}) {
        auto* feedback = service->Create<EmojiFeedback>();
        feedback->Appear();
        // Stops after the pop, while the wobble is running, so there is a live tween to stop and a
        // scale to put back to zero.
        RunSeconds(0.3f);
        feedback->SetDuration(1);
        feedback->SetScale(3);
        feedback->SetRotationRepeat(2);
        feedback->SetAppearPosition({1, 2});
        feedback->SetDisappearPosition({3, 4});
        feedback->SetHasFadeOnDisappear(false);
        feedback->SetEmoji(EmojiType::NerdFace);
        if (spawn)
            feedback->OnSpawn();
        else
            feedback->OnDespawn();
        EXPECT_FALSE(tween::Tweens::IsTweening(*feedback->content)) << spawn;
        EXPECT_EQ(feedback->content->localScale(), engine::Vector3::zero()) << spawn;
        EXPECT_EQ(feedback->CanvasGroup()->alpha(), 1) << spawn;
        EXPECT_EQ(feedback->Duration(), 0.25f) << spawn;
        EXPECT_EQ(feedback->Scale(), 1) << spawn;
        // Positive again, even when the earlier Appear had flipped the stored sign.
        EXPECT_EQ(feedback->RotationAngle(), 30) << spawn;
        EXPECT_EQ(feedback->RotationRepeat(), 5) << spawn;
        EXPECT_EQ(feedback->AppearPosition(), Vector2(0, 0)) << spawn;
        EXPECT_EQ(feedback->DisappearPosition(), Vector2(0, 50)) << spawn;
        EXPECT_TRUE(feedback->HasFadeOnDisappear()) << spawn;
        // The emoji is checked through what it shows: NerdFace has a sprite in the list and
        // CryingFace has none, so a null sprite means the default is back.
        feedback->Appear();
        EXPECT_EQ(feedback->image->sprite(), nullptr) << "back to CryingFace " << spawn;
        engine::Destroy(feedback->gameObject());
    }
}

}  // namespace
