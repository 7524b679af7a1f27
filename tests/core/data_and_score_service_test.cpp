/*
 * Checks that the data service applies and stores its settings and that the score service keeps
 * its scores within their rules. The tests reach the store through SaveService, so they can plant
 * a setting before a service exists or read back what it saved.
 */
#include <gtest/gtest.h>

#include "core/data_service.h"
#include "core/save_service.h"
#include "core/score_service.h"
#include "engine/core/game_object.h"
#include "haptics/haptics.h"
#include "support/world_fixture.h"

namespace {

using Lumoworks::DataSystem::DataService;
using Lumoworks::SaveSystem::SaveService;
using Lumoworks::Services::ScoreService;

class DataAndScoreTest : public testsupport::WorldTest {};

TEST_F(DataAndScoreTest, HapticsFollowTheStoredChoice) {
    // Stored before the service exists, so that the service must pick it up as it is created.
    SaveService::Set<bool>("Lumo.DataService.IsHapticEnabled", false);
    auto* data = engine::GameObject::Create("d")->AddComponent<DataService>();
    EXPECT_FALSE(haptics::Haptics::IsActive());

    std::vector<bool> raised;
    data->OnHapticStatusChanged.Subscribe([&](bool v) { raised.push_back(v); });
    data->SetIsHapticEnabled(true);
    EXPECT_TRUE(haptics::Haptics::IsActive());
    haptics::Haptics::Play(haptics::HapticPattern::Failure);
    EXPECT_TRUE(haptics::Haptics::IsPlaying());
    data->SetIsHapticEnabled(false);
    EXPECT_FALSE(haptics::Haptics::IsPlaying()) << "turning haptics off stops running effects";
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check.
    EXPECT_FALSE(SaveService::Get<bool>("Lumo.DataService.IsHapticEnabled", true));
}

TEST_F(DataAndScoreTest, NewUserDefaultsToTrue) {
    auto* data = engine::GameObject::Create("d")->AddComponent<DataService>();
    EXPECT_TRUE(data->IsNewUser());
    data->SetIsNewUser(false);
    EXPECT_FALSE(SaveService::Get<bool>("Lumo.DataService.IsNewUser", true));
}

TEST_F(DataAndScoreTest, AddKeepsScoresAtZeroOrAboveAndRaisesTheBest) {
    auto* score = engine::GameObject::Create("s")->AddComponent<ScoreService>();
    int added = 0;
    score->OnScoreAdded.Subscribe([&] { ++added; });
    score->Add(3);
    EXPECT_EQ(score->BestScore(), 3);
    EXPECT_FALSE(score->HasNewBestScore()) << "Add already raised the best";
    // 3 - 5 would be -2; the current score stops at 0, the previous score keeps the 3 and the best
    // is untouched.
    score->Add(-5);
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(score->PreviousScore(), 3);
    EXPECT_EQ(score->FinalScore(), 0);
    EXPECT_EQ(score->BestScore(), 3);
    // The negative Add raises the event too.
    EXPECT_EQ(added, 2);
    score->SetCurrentScore(-1);
    EXPECT_EQ(score->CurrentScore(), 0);
}

TEST_F(DataAndScoreTest, ResetClearsTheBestScoreToo) {
    auto* score = engine::GameObject::Create("s")->AddComponent<ScoreService>();
    score->Add(10);
    int resets = 0;
    score->OnScoreReset.Subscribe([&] { ++resets; });
    score->Reset();
    EXPECT_EQ(score->CurrentScore(), 0);
    EXPECT_EQ(score->PreviousScore(), 0);
    EXPECT_EQ(score->FinalScore(), 0);
    EXPECT_EQ(score->BestScore(), 0);
    EXPECT_EQ(resets, 1);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(SaveService::Get<double>("Lumo.ScoreService.BestScore", -1), 0);
}

}  // namespace
