// The plain rules behind the selection screens and the name field.

#include <gtest/gtest.h>

#include <string>

#include "economy/Profile/PlayerName.h"
#include "ui/Menu/LevelButtonFace.h"
#include "ui/Menu/PackButtonFace.h"

namespace MenuTest {
namespace {

using MyManager::GameCore::Profile::CleanPlayerName;
using MyManager::UI::Menu::LevelButtonFace;
using MyManager::UI::Menu::LevelButtonFaceOf;
using MyManager::UI::Menu::PackButtonFaceOf;

// Zero or fewer times gives an empty string; 22 times the two-byte é gives 44 bytes but 22
// characters.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(PackButtonFace, ProgressPercentAndIconByPackState) {
    struct Case {
        const char* what;
        int pack;
        bool available;
        bool unlocked;
        // Counted across all packs, not within this one.
        int highest;
        int done;
        const char* progress;
        bool showPercent;
        const char* percent;
        bool unlockedIcon;
    };
    // A pack holds 30 levels, so done is highest minus 30 times pack, held between 0 and 30: pack
    // 1 gives 7 at 37, 30 at 100 and 0 at 10. The percent rounds to nearest (5/30 is 17%) and
    // shows only while the pack is available, unlocked and unfinished; its text is filled in even
    // when hidden.
    const Case cases[] = {
        {"fresh first pack", 0, true, true, 0, 0, "00/30", true, "00%", true},
        {"twelve of thirty", 0, true, true, 12, 12, "12/30", true, "40%", true},
        {"finished pack", 0, true, true, 30, 30, "30/30", false, "100%", true},
        {"second pack part way", 1, true, true, 37, 7, "07/30", true, "23%", true},
        {"locked pack", 2, true, false, 60, 0, "00/30", false, "00%", false},
        {"pack not in the game", 3, false, true, 95, 5, "05/30", false, "17%", false},
        {"reached past the pack", 1, true, true, 100, 30, "30/30", false, "100%", true},
        {"below the pack's first", 1, true, true, 10, 0, "00/30", true, "00%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto face = PackButtonFaceOf(c.pack, c.available, c.unlocked, c.highest);
        EXPECT_EQ(face.done, c.done);
        // The bar keeps the exact fraction, about 0.2333 for 7 of 30, where the text rounds.
        EXPECT_FLOAT_EQ(face.fill, static_cast<float>(c.done) / 30.0f);
        EXPECT_EQ(face.progressText, c.progress);
        EXPECT_EQ(face.showPercent, c.showPercent);
        EXPECT_EQ(face.percentText, c.percent);
        EXPECT_EQ(face.unlockedIcon, c.unlockedIcon);
    }
}

TEST(LevelButtonFace, LockedOpenOrCurrent) {
    struct Case {
        const char* what;
        int level;
        bool available;
        int highest;
        int current;
        LevelButtonFace face;
    };
    // Level numbers start at 0 and run on through the packs, so 30 is the second pack's first. The
    // lock is decided before the current mark: level 40 is current but lies past the reached 31,
    // so it stays locked. The reached level itself is not locked.
    const Case cases[] = {
        {"the level played next", 5, true, 5, 5, LevelButtonFace::Current},
        {"a level won before", 4, true, 5, 5, LevelButtonFace::Open},
        {"one past the reached one", 6, true, 5, 5, LevelButtonFace::Locked},
        {"reached but not in the game", 5, false, 5, 5, LevelButtonFace::Locked},
        {"current level not reached in its pack", 40, true, 31, 40, LevelButtonFace::Locked},
        {"first level of a fresh pack", 30, true, 30, 12, LevelButtonFace::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LevelButtonFaceOf(c.level, c.available, c.highest, c.current), c.face);
    }
}

TEST(PlayerName, CleanedBeforeItIsKept) {
    struct Case {
        const char* what;
        // Holds its own length, since a plain C string would end at the NUL inside one of the
        // names.
        std::string typed;
        std::string kept;
    };
    // Whitespace runs shrink to one space, while other control characters vanish without leaving
    // one. The limit is 20 characters, so 22 é come back as 20, or 40 bytes. No space may end the
    // name after the cut: in the "Nineteen" case character 20 is a space, so 19 remain. Some
    // literals are split after a hex escape because the E of Eve would be read as another hex
    // digit.
    const Case cases[] = {
        {"spaces at both ends", "   Alice  ", "Alice"},
        {"tabs and line breaks become one space", "Bob\tby\n\r the\vsea", "Bob by the sea"},
        {"control characters go", std::string("A\x01\x1b[31mB\x7f", 9), "A[31mB"},
        {"a NUL inside", std::string("Car\0ol", 6), "Carol"},
        {"C1 controls and bidirectional overrides go",
         "\xc2\x85"
         "Eve"
         "\xe2\x80\xae"
         "!",
         "Eve!"},
        {"letters beyond ASCII stay", "Zo\xc3\xab \xe5\xa4\xaa\xe9\x83\x8e",
         "Zo\xc3\xab \xe5\xa4\xaa\xe9\x83\x8e"},
        {"bytes that are no UTF-8 go",
         "\xff\xfe"
         "Amy\xc0\xaf\xed\xa0\x80",
         "Amy"},
        {"cut at twenty characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"cut counts characters, not bytes", Repeat("\xc3\xa9", 22), Repeat("\xc3\xa9", 20)},
        {"no space left dangling at the cut", "Bob the Builder withXX", "Bob the Builder with"},
        {"a word that would pass the cut stops before its space", "Nineteen characters y",
         "Nineteen characters"},
        {"nothing printable", " \t\n\x01 ", ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CleanPlayerName(c.typed), c.kept);
    }
}

}  // namespace
}  // namespace MenuTest
