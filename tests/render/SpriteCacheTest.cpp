/*
 * Exercises a cache that turns SVG files into bitmaps, keyed by name and scale, against a small
 * folder of sprites written afresh for each test. Pointer equality shows whether a lookup was a
 * hit, and the Rasterisations counter shows how much work was really done. The tests cover scale
 * rounding, eviction by byte budget, names that yield nothing, and the gathering mode, in which
 * lookups are first collected and then made in one go.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/SafeFile.h"
#include "platform/render/SpriteCache.h"

namespace {

using namespace Engine::Render;

class SpriteCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("lotrix-sprites-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        const std::string square =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
            R"(<rect width="40" height="20" fill="#f00"/></svg>)";
        // WriteFileAtomically gives a value that tests false on success. The folder was just
        // removed, so the write also has to create it.
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "block.svg", square));
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "other.svg", square));
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "broken.svg", "<svg><rect"));
        // This is a valid sprite one level above the folder, so a null for "../outside" comes from
        // refusing the name, not from a missing or malformed file.
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_.parent_path() / "outside.svg", square));
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        std::filesystem::remove(folder_.parent_path() / "outside.svg");
    }
    std::filesystem::path folder_;
};

TEST_F(SpriteCacheTest, RastersOncePerScaleAndServesHits) {
    SpriteCache cache(folder_);
    auto a = cache.Get("block", 2.0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Width(), 80);
    EXPECT_EQ(a->Height(), 40);
    EXPECT_EQ(a->ColorAt(40, 20), Color::FromRgb(0xFF0000));
    EXPECT_EQ(cache.Get("block", 2.0001), a);  // rounds to the same scale
    // The natural height is 20, so a height of 40 means scale 2.0 and finds the same bitmap.
    EXPECT_EQ(cache.GetForHeight("block", 40), a);
    EXPECT_EQ(cache.Rasterisations(), 1u);
    EXPECT_NE(cache.Get("block", 1.0), a);
    EXPECT_EQ(cache.Rasterisations(), 2u);
    EXPECT_EQ(cache.NaturalSize("block"), (Size{40, 20}));
    EXPECT_EQ(cache.Get("block", 0.0), nullptr);
}

TEST_F(SpriteCacheTest, EvictsLeastRecentlyUsedOverBudgetAndReleases) {
    const std::size_t oneBitmap = 40 * 4 * 20;  // scale 1
    // The budget is 6400 bytes, exactly two bitmaps of 3200 at scale 1.
    SpriteCache cache(folder_, 2 * oneBitmap);
    auto kept = cache.Get("block", 1.0);
    cache.Get("other", 1.0);
    cache.Get("block", 1.0);  // now the most recent
    // Half scale adds 20 * 4 * 10 = 800 bytes to a full cache. Dropping "other" brings 7200 down
    // to 4000, which leaves two bitmaps.
    cache.Get("block", 0.5);
    EXPECT_LE(cache.CachedBytes(), 2 * oneBitmap);
    EXPECT_EQ(cache.CachedBitmaps(), 2u);
    const std::size_t before = cache.Rasterisations();
    EXPECT_EQ(cache.Get("block", 1.0), kept);  // survived: "other" went first
    EXPECT_EQ(cache.Rasterisations(), before);
    cache.Get("other", 1.0);
    EXPECT_EQ(cache.Rasterisations(), before + 1);
    EXPECT_EQ(kept->Width(), 40);  // still usable by its holder after eviction or release
    cache.Release("block");
    cache.Release("other");
    EXPECT_EQ(cache.CachedBitmaps(), 0u);
    EXPECT_EQ(cache.CachedBytes(), 0u);
}

TEST_F(SpriteCacheTest, MissingBrokenOrUnsafeNamesWarnOnceAndGiveNothing) {
    std::vector<std::string> warnings;
    SpriteCache cache(folder_, 1u << 20, [&](std::string_view w) { warnings.emplace_back(w); });
    // Each name is asked for twice, yet five warnings are expected in all, so a failure has to be
    // remembered. The absolute path matters because joining one to a folder with std::filesystem
    // discards the folder.
    for (const char* name : {"nothing", "broken", "../outside", "/etc/passwd", ""}) {
        EXPECT_EQ(cache.Get(name, 1.0), nullptr) << name;
        EXPECT_EQ(cache.Get(name, 1.0), nullptr) << name;
    }
    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_NE(warnings[0].find("nothing"), std::string::npos);
    EXPECT_EQ(cache.NaturalSize("nothing"), Size{});
}

}  // namespace

namespace {

TEST_F(SpriteCacheTest, GatheredSpritesAreMadeTogetherAndMatchOnesMadeOneByOne) {
    SpriteCache cache(folder_);
    SpriteCache reference(folder_);
    cache.BeginGathering();
    EXPECT_TRUE(cache.gathering());
    // While gathering nothing is made; sizes are known all the same.
    EXPECT_EQ(cache.Get("block", 2.0), nullptr);
    EXPECT_EQ(cache.Get("block", 3.0), nullptr);
    EXPECT_EQ(cache.Get("other", 1.0), nullptr);
    EXPECT_EQ(cache.Get("block", 2.0), nullptr);
    EXPECT_EQ(cache.Get("missing", 1.0), nullptr);
    EXPECT_EQ(cache.NaturalSize("block").width, 40);
    EXPECT_EQ(cache.Rasterisations(), 0u);

    // Five lookups leave three bitmaps to make: "block" at 2.0 was asked for twice and "missing"
    // has no file.
    EXPECT_EQ(cache.RasteriseGathered(), 3u);
    EXPECT_FALSE(cache.gathering());
    for (const auto& [name, scale] : {std::pair{"block", 2.0}, {"block", 3.0}, {"other", 1.0}}) {
        SCOPED_TRACE(name);
        const auto made = cache.Get(name, scale);
        const auto alone = reference.Get(name, scale);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(made->Width(), alone->Width());
        ASSERT_EQ(made->Height(), alone->Height());
        EXPECT_EQ(made->ColorAt(made->Width() / 2, made->Height() / 2),
                  alone->ColorAt(alone->Width() / 2, alone->Height() / 2));
    }
    EXPECT_EQ(cache.Rasterisations(), 3u);  // the lookups after were hits
    // Nothing gathered, nothing made; a sprite already there is not made again.
    cache.BeginGathering();
    // A cached sprite is returned even while gathering, and so is not queued.
    EXPECT_NE(cache.Get("block", 2.0), nullptr);
    EXPECT_EQ(cache.RasteriseGathered(), 0u);
}

}  // namespace
