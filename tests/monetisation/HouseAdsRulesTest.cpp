// The house adverts' plain rules: the countdown text, the rotation between applications, the
// store page address and the sprite names content may use (names within the sprite folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/AdOffline/AdOfflineCountdown.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/AdOffline/AdOfflineRotation.h"
#include "monetisation/AdOffline/AdOfflineViewBuilder.h"

namespace {

using namespace MyManager::Plugin::Ads::AdOffline;

// The time left is rounded up, so 2.2 reads "03" and 0.4 still reads "01"; "00" appears only when
// nothing is left. A negative time counts as zero, and two digits are a minimum, not a limit, so
// 125 keeps all three.
TEST(HouseAdsRulesTest, TheCountdownShowsWholeSecondsLeftWithAtLeastTwoDigits) {
    const struct {
        double left;
        const char* text;
    } cases[] = {
        {3.0, "03 seconds remaining"},    {2.2, "03 seconds remaining"},
        {0.4, "01 seconds remaining"},    {10.0, "10 seconds remaining"},
        {0.0, "00 seconds remaining"},    {-2.0, "00 seconds remaining"},
        {125.0, "125 seconds remaining"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdOfflineCountdownText("{0:00} seconds remaining", c.left), c.text) << c.left;
    }
}

// Choose asks the predicate about one index at a time, from the current one, and stops at the
// first it accepts. With index 2 of 3 it tries 2, wraps to 0 and stops, so 1 is not asked.
TEST(HouseAdsRulesTest, ChoosingStartsAtTheCurrentIndexWrapsRoundAndMayFindNone) {
    AdOfflineRotation rotation;
    rotation.index = 2;
    std::vector<int> tried;
    const auto onlyFirst = [&tried](int i) {
        tried.push_back(i);
        return i == 0;
    };
    EXPECT_EQ(rotation.Choose(3, onlyFirst), 0);
    EXPECT_EQ(tried, (std::vector<int>{2, 0}));
    rotation.index = 7;  // past the end of a list that got shorter
    EXPECT_EQ(rotation.Choose(2, [](int i) { return i == 0; }), 0);
    EXPECT_EQ(rotation.Choose(3, [](int) { return false; }), -1);
    // An empty list gives -1 even though this predicate would accept anything, so callers must
    // check the result before using it as an index.
    EXPECT_EQ(rotation.Choose(0, [](int) { return true; }), -1);
}

// Each Shown adds to the count, but only a call with true as its last argument sets the time: the
// second show leaves 5.0 in place. Rotate(2) then takes index 1 round to 0.
TEST(HouseAdsRulesTest, RotatingWrapsTheIndexAndStartsTheCountAgain) {
    AdOfflineRotation rotation;
    rotation.Shown(1, 5.0, true);
    rotation.Shown(1, 6.0, false);
    EXPECT_EQ(rotation.showCount, 2);
    EXPECT_EQ(rotation.showTime, 5.0);
    rotation.Rotate(2);
    EXPECT_EQ(rotation.index, 0);
    EXPECT_EQ(rotation.showCount, 0);
    // This is the largest 32-bit int; adding one more would overflow, so the count stays where it
    // is.
    rotation.showCount = 2147483647;
    rotation.Shown(0, 7.0, false);
    EXPECT_EQ(rotation.showCount, 2147483647) << "a count never wraps round";
}

TEST(HouseAdsRulesTest, TheStorePageNamesThePackageAsTheQueryId) {
    EXPECT_EQ(AdOfflineManager::StorePageUrl("https://play.google.com", "com.lotrix.garage"),
              "https://play.google.com/store/apps/details?id=com.lotrix.garage");
    // A base address that ends in a slash must not give a double slash before "store".
    EXPECT_EQ(AdOfflineManager::StorePageUrl("https://store.example/", "com.lotrix.watersort"),
              "https://store.example/store/apps/details?id=com.lotrix.watersort");
    // A package name from content cannot add to the query or leave it.
    EXPECT_EQ(AdOfflineManager::StorePageUrl("https://play.google.com", "a&b=c d#e"),
              "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d%23e");
}

// Underscores are allowed, while separators of either kind, dots that climb out, spaces and the
// empty name are refused.
TEST(HouseAdsRulesTest, ContentMayNameOnlySpritesInsideTheSpriteFolder) {
    EXPECT_TRUE(IsAdOfflineSpriteName("house_garage_icon"));
    EXPECT_TRUE(IsAdOfflineSpriteName("coin"));
    for (const char* bad : {"", "../secret", "/etc/passwd", "house/garage", "a b", "a\\b"}) {
        EXPECT_FALSE(IsAdOfflineSpriteName(bad)) << bad;
    }
}

}  // namespace
