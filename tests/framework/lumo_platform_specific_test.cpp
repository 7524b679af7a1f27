/*
 * Checks the pair types that hold one value for iOS and one for Android. Reading through Value()
 * and writing through SetValue() treat the remaining platforms differently: reading falls back to
 * the iOS value, writing goes to the Android one. The last test shows the result when both rules
 * meet in the editor. Value() takes the platform from the static Application, which the fixture
 * resets after each test.
 */
#include "framework/lumo_platform_specific.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"

namespace Lumoworks::Framework {
namespace {

using engine::Application;
using engine::RuntimePlatform;

class LumoPlatformSpecificTest : public ::testing::Test {
  protected:
    void TearDown() override { Application::ResetForTests(); }
};

// Covers both phones, a desktop player and the three editors, so the fallback of each rule is
// exercised as well as its named platform.
constexpr RuntimePlatform kPlatforms[] = {
    RuntimePlatform::Android,     RuntimePlatform::IPhonePlayer,  RuntimePlatform::LinuxPlayer,
    RuntimePlatform::LinuxEditor, RuntimePlatform::WindowsEditor, RuntimePlatform::OSXEditor};

TEST_F(LumoPlatformSpecificTest, StartsAtTheTypesDefault) {
    LumoPlatformSpecificInt number;
    LumoPlatformSpecificString text;
    EXPECT_EQ(number.iOS, 0);
    EXPECT_EQ(number.android, 0);
    EXPECT_TRUE(text.iOS.empty());
    EXPECT_TRUE(text.android.empty());
}

TEST_F(LumoPlatformSpecificTest, ValueIsAndroidOnAndroidAndIOSEverywhereElse) {
    LumoPlatformSpecificString id{"ios-id", "android-id"};
    for (auto platform : kPlatforms) {
        SCOPED_TRACE(engine::ToString(platform));
        Application::SetPlatform(platform);
        EXPECT_EQ(id.Value(), platform == RuntimePlatform::Android ? "android-id" : "ios-id");
    }
}

TEST_F(LumoPlatformSpecificTest, SetValueWritesIOSOnlyForIPhone) {
    for (auto platform : kPlatforms) {
        SCOPED_TRACE(engine::ToString(platform));
        LumoPlatformSpecificInt number;
        number.SetValue(7, platform);
        // SetValue uses the platform it is given, not the running one; LinuxEditor, for example,
        // leaves iOS at 0 and puts 7 into android.
        bool iPhone = platform == RuntimePlatform::IPhonePlayer;
        EXPECT_EQ(number.iOS, iPhone ? 7 : 0);
        EXPECT_EQ(number.android, iPhone ? 0 : 7);
    }
}

TEST_F(LumoPlatformSpecificTest, StringSetOnlyForAndroidReadsAsNoneInTheEditor) {
    LumoPlatformSpecificString token;
    token.SetValue("abc", RuntimePlatform::Android);
    // The editor reads the iOS side, which was not written, so the token is empty there although
    // Android has "abc".
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(token.Value().empty());
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(token.Value(), "abc");
}

}  // namespace
}  // namespace Lumoworks::Framework
