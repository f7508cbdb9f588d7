/*
 * Reads sound recipes from JSON and checks what is kept, what is left out and what is said about
 * it. The fault and fingerprint tests build their documents in memory: Document wraps a sound or
 * song under test together with a good sound, and Read parses it and returns the book beside its
 * messages. The good sound shows that a fault costs its own entry and no other. The game's
 * sounds.json is read as well, and fingerprints are compared across small edits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/GameSounds.h"
#include "platform/audio/SoundRecipeBook.h"
#include "platform/engine/Resources.h"

namespace {

using namespace Engine::Audio;
using nlohmann::json;

// Wraps the entry under test in an otherwise good document; null leaves that part out. Button
// comes first and the tested sound after it, which decides who wins when both have the same key.
json Document(const json& sound, const json& song) {
    json voices = {{"pluck", {{"wave", "triangle"}, {"decay", 0.2}}}};
    json sounds = json::array({{{"key", "Button"},
                                {"group", "UI"},
                                {"seconds", 0.2},
                                {"peak", 0.5},
                                {"events", json::array({{{"type", "note"},
                                                         {"at", 0},
                                                         {"hold", 0.05},
                                                         {"midi", 76},
                                                         {"voice", "pluck"}}})}}});
    if (!sound.is_null()) {
        sounds.push_back(sound);
    }
    json music = json::array();
    if (!song.is_null()) {
        music.push_back(song);
    }
    return {{"voices", voices}, {"sounds", sounds}, {"music", music}};
}

// A valid loop of one bar: 16 steps in each drum pattern, 8 in the bass line and the arpeggio. The
// faulty songs change one or two of these fields.
json Song() {
    return {{"key", "Loop"},
            {"bpm", 120},
            {"bars", json::array({{{"bass", 48}, {"tones", {60, 64, 67}}}})},
            {"kick", "x.......x......."},
            {"snare", "....x.......x..."},
            {"hat", "..x...x...x...x."},
            {"bass", "R...F..."},
            {"arp", {0, 1, 2, -1, 3, 2, 1, 0}},
            {"padCutoff", 1000},
            {"arpGain", 0.1}};
}

// Ten bars of one chord: at 30 beats a minute, 80 seconds of loop.
json TenBars() {
    // A beat at 30 a minute takes 2 s, so ten bars of four beats make 10 * 4 * 2 = 80 s.
    json bars = json::array();
    for (int i = 0; i < 10; ++i) {
        bars.push_back({{"bass", 48}, {"tones", {60}}});
    }
    return bars;
}

struct Result {
    SoundRecipeBook book;
    std::vector<std::string> messages;
};

Result Read(const json& document) {
    Result result;
    result.book = SoundRecipeBook::FromJson(
        document, [&](std::string_view m) { result.messages.emplace_back(m); });
    return result;
}

TEST(SoundRecipeBookTest, TheGameSoundDataReadsWithoutAFaultAndKeepsItsKeysAndGroups) {
    std::vector<std::string> messages;
    const SoundRecipeBook book =
        SoundRecipeBook::Load(Engine::Resources::root() / "audio" / "sounds.json",
                              [&](std::string_view m) { messages.emplace_back(m); });
    // The streamed text is evaluated on failure alone, so front() is not reached when the vector
    // is empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The keys the modes and panels play must be there.
    for (const char* key : {"Car Select", "Car Move End", "Car Start", "Button", "PopupOpen",
                            "PopupClose", "Coin", "Win", "Lose"}) {
        ASSERT_NE(book.Find(key), nullptr) << key;
        EXPECT_FALSE(book.Find(key)->IsMusic()) << key;
    }
    for (const char* key : {"Background", "Background 1", "Background 2", "Background 3"}) {
        ASSERT_NE(book.Find(key), nullptr) << key;
        EXPECT_TRUE(book.Find(key)->loop) << key;
        EXPECT_EQ(book.Find(key)->group, AudioGroupId::Music) << key;
    }
    EXPECT_EQ(book.Find("Car Start")->group, AudioGroupId::FX);
    EXPECT_EQ(book.Find("Coin")->group, AudioGroupId::UI);
}

TEST(SoundRecipeBookTest, AFaultySoundIsLeftOutWithOneMessageNamingItsField) {
    // merge_patch adds or replaces the given fields and removes those given as null, so a null for
    // events yields a sound without events. Everything not named stays valid, leaving one fault
    // per case.
    auto effect = [](json changes) {
        json sound = {{"key", "Broken"},
                      {"seconds", 0.3},
                      {"peak", 0.6},
                      {"events", json::array({{{"type", "kick"}, {"at", 0}, {"gain", 0.5}}})}};
        sound.merge_patch(changes);
        return sound;
    };
    // Returns the one-step array that effect puts in place of its own events, since merge_patch
    // replaces arrays whole. An object given for voice replaces the name pluck in the same way.
    auto note = [](json changes) {
        json step = {{"type", "note"}, {"at", 0}, {"hold", 0.1}, {"hz", 440}, {"voice", "pluck"}};
        step.merge_patch(changes);
        return json::array({step});
    };
    // Renamed to Broken, so the checks below look for the same key in songs and effects.
    auto song = [](json changes) {
        json s = Song();
        s["key"] = "Broken";
        s.merge_patch(changes);
        return s;
    };
    struct Case {
        const char* name;
        json sound;
        json song;
        const char* says;
    };
    // Each row fills either the sound or the song; nullptr becomes JSON null, which Document
    // drops.
    const Case cases[] = {
        {"a misspelt field", effect({{"peek", 0.5}}), nullptr, "peek is not a field"},
        {"a length of an hour", effect({{"seconds", 3600}}), nullptr, "seconds 3600 is outside"},
        {"a length as text", effect({{"seconds", "long"}}), nullptr, "not a number"},
        {"no events", effect({{"events", nullptr}}), nullptr, "events is missing"},
        {"an unknown group", effect({{"group", "Voice"}}), nullptr, "\"Voice\" is not Ambient"},
        {"an unknown step", effect({{"events", {{{"type", "laser"}}}}}), nullptr, "\"laser\""},
        {"an unknown voice", effect({{"events", note({{"voice", "flute"}})}}), nullptr,
         "voice \"flute\""},
        {"an unknown wave",
         effect({{"events", note({{"voice", {{"like", "pluck"}, {"wave", "organ"}}}})}}), nullptr,
         "events[0].voice.wave \"organ\""},
        {"too many oscillators", effect({{"events", note({{"voice", {{"unison", 500}}}})}}),
         nullptr, "unison 500 is outside"},
        {"a pitch and a note at once", effect({{"events", note({{"midi", 60}})}}), nullptr,
         "either \"hz\" or \"midi\""},
        {"a short drum pattern", nullptr, song({{"kick", "x..."}}), "kick \"x...\" has 4 steps"},
        {"a stray letter in the bass line", nullptr, song({{"bass", "R..Z...."}}), "bass"},
        {"an arpeggio past the chord", nullptr, song({{"arp", {0, 1, 2, 9, 0, 0, 0, 0}}}), "arp"},
        {"a loop of over a minute", nullptr, song({{"bpm", 30}, {"bars", TenBars()}}),
         "longer than"},
        {"a chord without tones", nullptr,
         song({{"bars", json::array({{{"bass", 48}, {"tones", json::array()}}})}}),
         "bars[0].tones is empty"},
        {"the same key twice", effect({{"key", "Button"}}), nullptr, "there twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = Read(Document(c.sound, c.song));
        // Exactly one: the good sound raises nothing, and the faulty one is not reported twice.
        ASSERT_EQ(result.messages.size(), 1u);
        if (c.says != nullptr) {
            EXPECT_NE(result.messages[0].find(c.says), std::string::npos) << result.messages[0];
        }
        const bool duplicate = std::string(c.name) == "the same key twice";
        // The message names the key at fault. For the duplicate that is Button, since effect was
        // given that key in place of Broken.
        EXPECT_NE(result.messages[0].find(duplicate ? "\"Button\"" : "\"Broken\""),
                  std::string::npos)
            << result.messages[0];
        EXPECT_NE(result.messages[0].find("left out"), std::string::npos);
        // The sound at fault is gone; the good one stays, as the first of its key.
        EXPECT_EQ(result.book.Find("Broken"), nullptr);
        ASSERT_NE(result.book.Find("Button"), nullptr);
        EXPECT_EQ(result.book.Find("Button")->group, AudioGroupId::UI);
        // Button alone is left, also when a second Button was given.
        EXPECT_EQ(result.book.Recipes().size(), 1u);
    }
}

TEST(SoundRecipeBookTest, ABrokenFileGivesNoSoundsAndSaysSo) {
    // Valid JSON, but an array where the document should be an object.
    const Result notAnObject = Read(json::array({1, 2}));
    EXPECT_TRUE(notAnObject.book.Recipes().empty());
    EXPECT_EQ(notAnObject.messages.size(), 1u);

    std::vector<std::string> messages;
    const SoundRecipeBook missing = SoundRecipeBook::Load(
        "/nonexistent/sounds.json", [&](std::string_view m) { messages.emplace_back(m); });
    EXPECT_TRUE(missing.Recipes().empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("/nonexistent/sounds.json"), std::string::npos);
}

TEST(SoundRecipeBookTest, TheFingerprintFollowsTheRecipeAndTheVoicesItMayUse) {
    const json base = Document(nullptr, Song());
    const SoundRecipeBook a = Read(base).book;
    // Reading the same data twice must give equal fingerprints, or a sound stored under one would
    // not be found again on the next run.
    const SoundRecipeBook same = Read(base).book;
    EXPECT_EQ(a.Find("Button")->fingerprint, same.Find("Button")->fingerprint);
    EXPECT_NE(a.Find("Button")->fingerprint, a.Find("Loop")->fingerprint);

    json louder = base;
    louder["sounds"][0]["peak"] = 0.7;
    // The temporary book lives to the end of the statement, long enough for the pointer that Find
    // returns into it.
    EXPECT_NE(Read(louder).book.Find("Button")->fingerprint, a.Find("Button")->fingerprint);
    json retuned = base;
    retuned["voices"]["pluck"]["decay"] = 0.3;
    // Button's own entry is unchanged here; its fingerprint moves because the shared voice pluck
    // does, from a decay of 0.2 to 0.3.
    EXPECT_NE(Read(retuned).book.Find("Button")->fingerprint, a.Find("Button")->fingerprint);
    // The music loops use the arranger's band, not the shared voices.
    EXPECT_EQ(Read(retuned).book.Find("Loop")->fingerprint, a.Find("Loop")->fingerprint);
}

}  // namespace
