// The native prompts' answer texts: a text that does not read is never a permission.

#include "framework/consent/app_tracking_result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lumoworks::Framework::Consent::AppTrackingResult;
using Lumoworks::Framework::Consent::FromButtonIndex;
using Lumoworks::Framework::Consent::FromStatusNumber;
using Lumoworks::Framework::Consent::ToString;

// An empty result stands for a text that does not read, which is distinct from Denied.
struct Case {
    std::string text;
    std::optional<AppTrackingResult> result;
};

// Index 0 is the button that grants; 1, 2 and -1 all deny. Blanks around the number are ignored,
// but a plus sign, a trailing letter, a fraction, a number too large for an int or bytes that are
// not ASCII digits give no result.
TEST(AppTrackingResultTest, TheDialogsButtonIndex) {
    const std::vector<Case> cases = {
        {"0", AppTrackingResult::Authorized},
        {" 0\n", AppTrackingResult::Authorized},
        {"1", AppTrackingResult::Denied},
        {"2", AppTrackingResult::Denied},
        {"-1", AppTrackingResult::Denied},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"0.0", std::nullopt},
        {"+0", std::nullopt},
        {"99999999999", std::nullopt},
        {"\xEF\xBC\x90", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromButtonIndex(c.text), c.result) << "\"" << c.text << "\"";
}

// Here 0 means undecided and 3 is the grant, so the two readers must not be swapped. Only 0 to 3
// read: -1, a denial as a button index, gives no result here.
TEST(AppTrackingResultTest, TheSystemPromptsStatusNumber) {
    const std::vector<Case> cases = {
        {"0", AppTrackingResult::NotDetermined},
        {"1", AppTrackingResult::Restricted},
        {"2", AppTrackingResult::Denied},
        {"3", AppTrackingResult::Authorized},
        {"\t2 ", AppTrackingResult::Denied},
        {"4", std::nullopt},
        {"-1", std::nullopt},
        {"3.0", std::nullopt},
        {"Authorized", std::nullopt},
        {"", std::nullopt},
        {"1e0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromStatusNumber(c.text), c.result) << "\"" << c.text << "\"";
}

// The numbers matter beyond the code, because the tracking service keeps its decision in the
// preferences as a number; renumbering would change what stored decisions mean.
TEST(AppTrackingResultTest, TheNamesAndNumbers) {
    EXPECT_STREQ(ToString(AppTrackingResult::NotDetermined), "NotDetermined");
    EXPECT_STREQ(ToString(AppTrackingResult::Restricted), "Restricted");
    EXPECT_STREQ(ToString(AppTrackingResult::Denied), "Denied");
    EXPECT_STREQ(ToString(AppTrackingResult::Authorized), "Authorized");
    EXPECT_EQ(static_cast<int>(AppTrackingResult::NotDetermined), 0);
    EXPECT_EQ(static_cast<int>(AppTrackingResult::Authorized), 3);
}

}  // namespace
