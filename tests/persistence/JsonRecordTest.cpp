/*
 * Checks how records turn into JSON text and back. A record lists its fields through
 * LOTRIX_RECORD_FIELDS or a hand-written VisitFields, and reading and writing both work from that
 * list. Reading fills an object that already exists, so what it held before matters, and the
 * result is an empty optional on success or an error message otherwise. A test that spells out the
 * text of a SafeInt fixes the key source first, because the key is part of the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Utilities/SafeValue/SafeInt.h"
#include "core/Utilities/SafeValue/SafeValueKey.h"
#include "platform/engine/Json.h"

namespace {

using MyManager::Utilities::SafeValue::SafeInt;
using namespace Engine::Json;

// None is -1, which keeps it apart from Lotrix at 0. JSON holds the number and not the name, for
// values and for map keys alike.
enum class Kind : std::int32_t { None = -1, Lotrix = 0, WaterMode = 1 };

struct LevelData {
    std::int32_t _level = 0;
    std::int32_t _bestMove = -1;
    LOTRIX_RECORD_FIELDS(_level, _bestMove)
};

// Brings together the kinds of field a record can hold: scalars, an enum, an encoded number,
// lists, maps and two ways of being absent. Some defaults differ from zero, so a test can tell a
// field left alone from one that was reset.
struct ProfileData {
    std::string _name = "Player";
    bool _isRemoveAds = false;
    float _speed = 1.25f;
    double _seconds = 0;
    std::int64_t _ticks = 0;
    Kind _kind = Kind::None;
    SafeInt _coin;
    std::vector<LevelData> _levels;
    std::vector<bool> _flags;
    std::map<std::string, std::int32_t> _counts;
    std::map<Kind, std::vector<std::int32_t>> _byKind;
    std::shared_ptr<LevelData> _current;
    std::optional<LevelData> _pending;
    LOTRIX_RECORD_FIELDS(_name, _isRemoveAds, _speed, _seconds, _ticks, _kind, _coin, _levels,
                         _flags, _counts, _byKind, _current, _pending)
};

// A record with a hand-written visitor whose keys are not its member names.
struct Renamed {
    std::int32_t coins = 3;
    template <class V>
    void VisitFields(V& visitor) {
        visitor("_coin", coins);
    }
};

TEST(JsonRecordTest, WritesFieldsOnceInDeclarationOrder) {
    // With the key held at 10, the coin 7 is stored as 7 + 7 + 10 = 24, as the expected text
    // spells out.
    MyManager::Utilities::SafeValue::ScopedKeySource keys([] { return 10; });
    ProfileData profile;
    profile._coin = 7;
    profile._levels = {{1, 12}, {2, -1}};
    profile._current = std::make_shared<LevelData>(LevelData{3, 9});
    EXPECT_EQ(ToText(profile),
              R"({"_name":"Player","_isRemoveAds":false,"_speed":1.25,"_seconds":0.0,"_ticks":0,)"
              R"("_kind":-1,"_coin":{"_isInitialized":true,"_value":7,"_value_Encode":24,)"
              R"("_value_Key":10},"_levels":[{"_level":1,"_bestMove":12},{"_level":2,)"
              R"("_bestMove":-1}],"_flags":[],"_counts":{},"_byKind":{},)"
              R"("_current":{"_level":3,"_bestMove":9},"_pending":null})");
    EXPECT_EQ(ToText(Renamed{}), R"({"_coin":3})");
}

TEST(JsonRecordTest, EverythingWrittenReadsBackEqual) {
    ProfileData profile;
    profile._name = "Ngọc Ánh 🚗";
    profile._isRemoveAds = true;
    profile._speed = 0.1f;
    profile._seconds = 1.0 / 3.0;
    profile._ticks = 638400000000000000;
    profile._kind = Kind::WaterMode;
    // The lowest number that survives the encoding: doubled, it is exactly -2147483648.
    profile._coin = -1073741824;
    profile._levels = {{5, 6}};
    profile._flags = {true, false, true};
    profile._counts = {{"hint", 2}, {"skip", -4}};
    profile._byKind = {{Kind::Lotrix, {1, 2}}, {Kind::None, {}}};
    profile._pending = LevelData{8, 1};

    ProfileData back;
    // Set beforehand so that the null in the text has to clear it. Had it started empty, a reader
    // that skipped null would pass as well.
    back._current = std::make_shared<LevelData>();
    ASSERT_EQ(FromText(ToText(profile), back), std::nullopt);
    // Comparing the two texts covers the listed fields at once; the checks after it catch a loss
    // that both writes would share.
    EXPECT_EQ(ToText(back), ToText(profile));
    EXPECT_EQ(back._name, profile._name);
    EXPECT_EQ(back._speed, 0.1f);
    EXPECT_EQ(back._seconds, 1.0 / 3.0);
    EXPECT_EQ(static_cast<std::int32_t>(back._coin), -1073741824);
    EXPECT_EQ(back._current, nullptr);  // written as null, read back absent
    ASSERT_TRUE(back._pending);
    EXPECT_EQ(back._pending->_level, 8);
    EXPECT_EQ(back._byKind.at(Kind::Lotrix), (std::vector<std::int32_t>{1, 2}));
}

TEST(JsonRecordTest, FloatsReadBackToTheSameBits) {
    // The fixed samples sit at the edges: negative zero, the smallest subnormal and smallest
    // normal floats, the largest finite one, and 2^24, beyond which some whole numbers have no
    // float.
    std::vector<float> samples = {0.1f,           -0.0f,       1e-45f, 1.17549435e-38f,
                                  3.40282347e38f, 16777216.0f, 0.3f,   1.0f / 3.0f};
    std::mt19937 random(1);
    for (int sample = 0; sample < 20000; ++sample) {
        const std::uint32_t bits = random();
        float number;
        std::memcpy(&number, &bits, sizeof(number));
        // Random bits also form infinities and NaNs. Those are written as null and cannot come
        // back the same, so they have a test of their own.
        if (std::isfinite(number)) {
            samples.push_back(number);
        }
    }
    for (const float number : samples) {
        std::string error;
        const auto json = Parse(Dump(ToJson(number)), error);
        ASSERT_TRUE(json) << error;
        float back = 0;
        ASSERT_EQ(FromJson(*json, back), std::nullopt);
        // Bits are compared because == would accept 0.0 in place of -0.0.
        ASSERT_EQ(std::memcmp(&back, &number, sizeof(float)), 0) << Dump(*json);
    }
    // The shortest text that names this float. Printed as a double it would be
    // 0.10000000149011612.
    EXPECT_EQ(Dump(ToJson(0.1f)), "0.1");
}

TEST(JsonRecordTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    ProfileData profile;
    // _current is null beforehand, so reading its object has to create a LevelData, whose
    // _bestMove then keeps its default of -1.
    ASSERT_EQ(FromText(R"({"_ticks":5,"_future":{"x":[1,2]},"_current":{"_level":4}})", profile),
              std::nullopt);
    EXPECT_EQ(profile._ticks, 5);
    EXPECT_EQ(profile._name, "Player");
    EXPECT_EQ(profile._speed, 1.25f);
    ASSERT_TRUE(profile._current);
    EXPECT_EQ(profile._current->_level, 4);
    EXPECT_EQ(profile._current->_bestMove, -1);
    EXPECT_FALSE(profile._coin.IsInitialized());
}

TEST(JsonRecordTest, WrongKindsAreErrorsNamingThePath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths join member names and map keys with dots and put list positions in brackets, counted
    // from 0, so a fault in the second level reads _levels[1]._level. A fault in the outermost
    // value has no path. The two _value_Key numbers lie one step outside the 32-bit range on
    // either side.
    const Case cases[] = {
        {R"({"_name":5})", "_name: expected text, found number"},
        {R"({"_isRemoveAds":1})", "_isRemoveAds: expected true or false, found number"},
        {R"({"_ticks":1.5})", "_ticks: expected an integer, found number"},
        {R"({"_kind":"Lotrix"})", "_kind: expected an integer, found string"},
        {R"({"_coin":{"_value_Key":2147483648}})",
         "_coin._value_Key: number 2147483648 is out of the field's range"},
        {R"({"_coin":{"_value_Key":-2147483649}})",
         "_coin._value_Key: number -2147483649 is out of the field's range"},
        {R"({"_levels":[{"_level":1},{"_level":"2"}]})",
         "_levels[1]._level: expected an integer, found string"},
        {R"({"_levels":{}})", "_levels: expected a list, found object"},
        {R"({"_byKind":{"x":[]}})", "_byKind: map key \"x\" is not a number of the key's kind"},
        {R"({"_counts":{"hint":true}})", "_counts.hint: expected an integer, found boolean"},
        {R"({"_speed":"fast"})", "_speed: expected a number, found string"},
        {R"([1,2])", "expected an object, found array"},
    };
    for (const auto& [json, error] : cases) {
        ProfileData profile;
        EXPECT_EQ(FromText(json, profile), std::string(error)) << json;
    }
    // Deep nesting is refused without exhausting the stack.
    const std::string deep =
        R"({"_levels":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    ProfileData nested;
    // The message concerns the first element, where a LevelData object was due; the levels nested
    // below it play no part in it.
    EXPECT_EQ(FromText(deep, nested), std::string("_levels[0]: expected an object, found array"));
    ProfileData profile;
    const auto notJson = FromText(R"({"_name":)", profile);
    ASSERT_TRUE(notJson);
    // Just the start of the message is fixed here, so the wording after it can change without
    // breaking the test.
    EXPECT_TRUE(notJson->starts_with("not JSON")) << *notJson;
}

TEST(JsonRecordTest, NonFiniteFloatsAreWrittenAsNullAndInvalidTextIsReplaced) {
    ProfileData profile;
    // Infinity does not survive a round trip: it is written as null, and null reads back into a
    // float as NaN.
    profile._speed = INFINITY;
    // The byte 0xFF cannot occur in UTF-8. It comes out as EF BF BD, the encoding of the
    // replacement character U+FFFD.
    profile._name = "bad \xff byte";
    const auto text = ToText(profile);
    EXPECT_NE(text.find(R"("_speed":null)"), std::string::npos);
    EXPECT_NE(text.find("bad \xEF\xBF\xBD byte"), std::string::npos);
    ProfileData back;
    ASSERT_EQ(FromText(text, back), std::nullopt);
    EXPECT_TRUE(std::isnan(back._speed));
}

// Counts the calls to its hooks. The written counter is mutable because the write hook is const,
// and neither counter is in the field list, so reading JSON back does not overwrite them.
struct Hooked {
    mutable int written = 0;
    int read = 0;
    std::int32_t _n = 0;
    void OnBeforeSerialize() const { ++written; }
    void OnAfterDeserialize() { ++read; }
    LOTRIX_RECORD_FIELDS(_n)
};

TEST(JsonRecordTest, SerialisationHooksRunAroundWritesAndReads) {
    Hooked hooked;
    const auto json = ToJson(hooked);
    // The count is taken from the caller's object, so a hook run on a copy would not pass.
    EXPECT_EQ(hooked.written, 1);
    ASSERT_EQ(FromJson(json, hooked), std::nullopt);
    EXPECT_EQ(hooked.read, 1);
}

}  // namespace
