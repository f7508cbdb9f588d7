/*
 * Follows the loader from boot to completion through its display-changed event and checks the
 * texts it showed. Boot subscribes, steps frames until the final status appears, and leaves two
 * lists in which neighbouring entries differ. The fixture tests call Boot first, since loader_ is
 * null and both lists are empty until then.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/GameFixture.h"
#include "core/GameLoader.h"
#include "core/GameManager.h"
#include "platform/engine/GameObject.h"

namespace {

using CoreTest::GameFixture;
using MyManager::GameLoader;

TEST(GameLoaderFormat, ProgressHasOneDecimalAndAPercentSign) {
    struct Case {
        float fraction;
        const char* text;
    };
    // The percentage is rounded, not cut: 0.7499 is 74.99 percent and shows as 75.0%.
    for (const Case& c : {Case{0.0f, "0.0%"}, Case{0.5f, "50.0%"}, Case{0.7499f, "75.0%"},
                          Case{0.123f, "12.3%"}, Case{1.0f, "100.0%"}}) {
        EXPECT_EQ(GameLoader::FormatProgress(c.fraction), c.text) << c.fraction;
    }
}

// Boots the real start-up scene and records every status and progress text the loader shows.
class GameLoaderTest : public GameFixture {
  protected:
    void Boot() {
        BootStartupScene();
        loader_ = Engine::GameObject::Find("GameLoader")->GetComponent<GameLoader>();
        token_ = loader_->OnDisplayChanged().Subscribe([this] {
            const std::string& status = loader_->LoadingStatus();
            // One callback records both texts, so either may be unchanged when it runs; comparing
            // with the last entry keeps repeats out.
            if (!status.empty() && (statuses_.empty() || statuses_.back() != status)) {
                statuses_.push_back(loader_->LoadingStatus());
            }
            if (progress_.empty() || progress_.back() != loader_->LoadingProgressText()) {
                progress_.push_back(loader_->LoadingProgressText());
            }
        });
        // The limit of 600 frames, ten seconds at 1/60 of a second each, makes a loader that never
        // finishes fail the checks instead of hanging the run.
        for (int frame = 0; frame < 600 && loader_->LoadingStatus() != "Load Completed"; ++frame) {
            Step();
        }
        Step(3);
    }

    GameLoader* loader_ = nullptr;
    std::vector<std::string> statuses_;
    std::vector<std::string> progress_;
    Engine::Subscription token_;
};

TEST_F(GameLoaderTest, ShowsEveryStageInOrderAndTicksTheSceneText) {
    Boot();
    ASSERT_GE(statuses_.size(), 5u);
    size_t i = 0;
    EXPECT_EQ(statuses_[i++], "Loading Resource");
    // Repeats are folded, so this passes over one entry at most, and none if the text never
    // ticked.
    while (i < statuses_.size() && statuses_[i] == "Loading Resource...") {
        ++i;
    }
    // Guards the next two reads, which take entries i and i + 1.
    ASSERT_LT(i + 1, statuses_.size());
    EXPECT_EQ(statuses_[i++], "Loading Manager");
    EXPECT_EQ(statuses_[i++], "Loading Scene");
    // The ticking text: "Loading Scene." twice, then "..." and "." by turns. Repeats of the same
    // text are folded by the recorder, so the second "." shows as one entry with the first.
    std::vector<std::string> ticks;
    while (i < statuses_.size() && statuses_[i].rfind("Loading Scene.", 0) == 0) {
        ticks.push_back(statuses_[i++]);
    }
    ASSERT_FALSE(ticks.empty());
    for (size_t t = 0; t < ticks.size(); ++t) {
        EXPECT_EQ(ticks[t], t % 2 == 0 ? "Loading Scene." : "Loading Scene...") << t;
    }
    ASSERT_EQ(statuses_.size() - i, 2u);
    EXPECT_EQ(statuses_[i], "Loading Controller");
    EXPECT_EQ(statuses_[i + 1], "Load Completed");
    EXPECT_TRUE(MyManager::GameManager::IsInitialized());
}

TEST_F(GameLoaderTest, ProgressNeverShowsAboveThreeQuartersBeforeItJumpsToFull) {
    Boot();
    ASSERT_GE(progress_.size(), 2u);
    EXPECT_EQ(progress_.front(), "0%");
    EXPECT_EQ(progress_.back(), "100%");
    // The first and last entries are checked above. strtod stops at the percent sign, so "12.3%"
    // reads as 12.3. The limit includes 75.0 because a fraction just under 0.75 can round up to
    // it.
    for (size_t i = 1; i + 1 < progress_.size(); ++i) {
        EXPECT_LE(std::strtod(progress_[i].c_str(), nullptr), 75.0) << progress_[i];
    }
    EXPECT_FLOAT_EQ(loader_->LoadingProgress(), 1.0f);
}

}  // namespace
