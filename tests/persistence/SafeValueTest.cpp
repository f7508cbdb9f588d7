/*
 * Checks types that hold a number or a flag in encoded form next to a key. For SafeInt and
 * SafeFloat the encoded form is the key plus twice the value; SafeBool stores twice the key, with
 * the sign flipped for false. Keys come from a replaceable source, so a test installs a
 * ScopedKeySource and then builds its values, which makes their JSON predictable. That order
 * matters, because a value given at construction draws its key there and then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Utilities/SafeValue/SafeBool.h"
#include "core/Utilities/SafeValue/SafeFloat.h"
#include "core/Utilities/SafeValue/SafeInt.h"
#include "core/Utilities/SafeValue/SafeValueKey.h"
#include "platform/engine/Json.h"

namespace {

using namespace MyManager::Utilities::SafeValue;
using Engine::Json::Value;

// Hands out the given keys in turn, so a test knows every key that is drawn.
SafeValueKey::Source Keys(std::vector<std::int32_t> keys) {
    // The position is shared, so copies of the returned source carry on from one another. It wraps
    // at the end of the list: {100, -300} gives 100, -300, 100. The list must hold at least one
    // key.
    auto next = std::make_shared<std::size_t>(0);
    return [keys, next] { return keys[(*next)++ % keys.size()]; };
}

TEST(SafeValueKeyTest, DefaultAndSeededKeysStayInRangeAndCoverIt) {
    for (auto source : {SafeValueKey::Source{}, SafeValueKey::Seeded(7)}) {
        ScopedKeySource scope(source);
        std::int32_t low = 0;
        std::int32_t high = 0;
        // There are 20000 possible keys, so each turns up about ten times on average, and a run
        // that misses either end of the range is very unlikely.
        for (int draw = 0; draw < 200000; ++draw) {
            const auto key = SafeValueKey::Draw();
            ASSERT_GE(key, -10000);
            ASSERT_LT(key, 10000);
            low = std::min(low, key);
            high = std::max(high, key);
        }
        EXPECT_EQ(low, -10000);
        EXPECT_EQ(high, 9999);
    }
}

TEST(SafeValueKeyTest, SeededSourcesRepeat) {
    auto first = SafeValueKey::Seeded(42);
    auto second = SafeValueKey::Seeded(42);
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(first(), second());
    }
}

TEST(SafeIntTest, EncodesAsKeyPlusTwiceTheValue) {
    ScopedKeySource scope(Keys({-1234}));
    const SafeInt coin = 5;
    const Value json = Engine::Json::ToJson(coin);
    // The key plus twice the value: -1234 + 5 + 5 = -1224.
    EXPECT_EQ(json.dump(),
              R"({"_isInitialized":true,"_value":5,"_value_Encode":-1224,"_value_Key":-1234})");
}

TEST(SafeIntTest, ReadsBackEveryValueUnderEveryKey) {
    // 1073741823 and -1073741824 are the ends of the range whose double fits in 32 bits. Adding
    // the key may still wrap there, but taking it off again wraps back.
    const std::vector<std::int32_t> values = {0, 5, -7, 1, -1, 1073741823, -1073741824, 123456789};
    for (std::int32_t key = -10000; key < 10000; ++key) {
        ScopedKeySource scope(Keys({key}));
        for (const auto value : values) {
            SafeInt safe = value;
            ASSERT_EQ(safe.Value(), value) << "key " << key;
            ASSERT_EQ(static_cast<std::int32_t>(safe), value) << "key " << key;
        }
    }
}

TEST(SafeIntTest, ValuesBeyondThirtyBitsWrapWithoutUndefinedBehaviour) {
    ScopedKeySource scope(Keys({9999}));
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // The doubled value wraps at 32 bits; the key cancels out, the wrapped half remains.
    EXPECT_EQ(static_cast<std::int32_t>(SafeInt(1073741824)), -1073741824);
    // Twice 2147483647 is 4294967294, which is -2 in 32 bits, and half of that is -1.
    EXPECT_EQ(static_cast<std::int32_t>(SafeInt(max)), -1);
    // Twice the minimum is -2^32, which wraps to 0.
    EXPECT_EQ(static_cast<std::int32_t>(SafeInt(min)), 0);
}

TEST(SafeIntTest, ReEncodeChangesKeyButNotTheNumber) {
    ScopedKeySource scope(Keys({100, -300}));
    SafeInt level = 42;
    // The constructor took the key 100, so this call draws -300. The returned copy carries the
    // same new key, since its JSON has to match level's.
    const SafeInt copy = level.ReEncode();
    const Value json = Engine::Json::ToJson(level);
    EXPECT_EQ(json["_value_Key"], -300);
    EXPECT_EQ(json["_value_Encode"], -300 + 84);
    EXPECT_EQ(level.Value(), 42);
    EXPECT_EQ(static_cast<std::int32_t>(copy), 42);
    EXPECT_EQ(Engine::Json::ToJson(copy), json);
}

TEST(SafeIntTest, LoadedValueKeepsItsKeyAndIgnoresTheMirror) {
    SafeInt loaded;
    // FromText returns an error if there is one, so false means success. The value is (110 - 100)
    // / 2 = 5, and the 999 in _value has no say.
    ASSERT_FALSE(Engine::Json::FromText(
        R"({"_isInitialized":true,"_value":999,"_value_Encode":110,"_value_Key":100})", loaded));
    EXPECT_EQ(loaded.ToString(), "5");
    ASSERT_FALSE(Engine::Json::FromText(
        R"({"_isInitialized":true,"_value":5,"_value_Encode":112,"_value_Key":100})", loaded));
    EXPECT_EQ(loaded.Value(), 6);  // encoded form moved by 2: the number moves by 1
    // Writing fills _value from the decoded number, so the 5 that was loaded becomes 6.
    EXPECT_EQ(Engine::Json::ToJson(loaded)["_value"], 6);
}

TEST(SafeIntTest, KeylessValueDrawsAKeyOnFirstUseAndConversionLeavesItKeyless) {
    ScopedKeySource scope(Keys({250}));
    SafeInt fresh;
    EXPECT_FALSE(fresh.IsInitialized());
    (void)static_cast<std::int32_t>(fresh);
    EXPECT_FALSE(fresh.IsInitialized());
    // The key is drawn here and not by the conversion above: 250 plus twice -3 gives the 244
    // checked below.
    fresh.SetValue(-3);
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_EQ(Engine::Json::ToJson(fresh)["_value_Encode"], 244);
    EXPECT_EQ(fresh.Value(), -3);
}

TEST(SafeFloatTest, EncodesInSinglePrecisionAndReadsBackClosely) {
    ScopedKeySource scope(Keys({-10000, 9999, 0, 17}));
    for (const float value : {0.0f, 0.1f, -2.75f, 1.0f / 3.0f, 12.3456f, -0.0004f}) {
        for (int key = 0; key < 4; ++key) {
            SafeFloat safe = value;
            const auto json = Engine::Json::ToJson(safe);
            const float storedKey = json["_value_Key"].get<float>();
            // The expected sum is worked out in float as well, so both sides round alike and can
            // be compared exactly.
            EXPECT_EQ(json["_value_Encode"].get<float>(), (value + value) + storedKey);
            // Near 10000 neighbouring floats are 2^-10 apart, so the stored sum is off by at most
            // about 0.00049. Halving leaves about 0.00024, inside the tolerance.
            EXPECT_NEAR(safe.Value(), value, 0.0005f);
        }
    }
}

TEST(SafeFloatTest, ReEncodeKeepsTheNumberNearAndToStringIsShort) {
    ScopedKeySource scope(Keys({0, 5000}));
    SafeFloat speed = 1.5f;
    EXPECT_EQ(speed.ToString(), "1.5");
    speed.ReEncode();
    EXPECT_EQ(Engine::Json::ToJson(speed)["_value_Key"], 5000.0);
    EXPECT_FLOAT_EQ(speed.Value(), 1.5f);
}

TEST(SafeBoolTest, EncodesTheSignOfTwiceTheKey) {
    ScopedKeySource scope(Keys({-37}));
    // True stores 2 * -37 = -74 and false stores 74, so a flag reads as true when the encoded
    // number has the same sign as the key.
    const SafeBool on = true;
    const SafeBool off = false;
    EXPECT_EQ(Engine::Json::ToJson(on).dump(),
              R"({"_isInitialized":true,"_value":true,"_value_Encode":-74,"_value_Key":-37})");
    EXPECT_EQ(Engine::Json::ToJson(off)["_value_Encode"], 74);
    EXPECT_TRUE(static_cast<bool>(on));
    EXPECT_FALSE(static_cast<bool>(off));
    EXPECT_EQ(on.ToString(), "True");
    EXPECT_EQ(off.ToString(), "False");
}

TEST(SafeBoolTest, NeverDrawsAZeroKeySoFalseStaysFalse) {
    // With a zero key both flags would encode to 0 and could not be told apart, so the zeros are
    // passed over and 3 is taken.
    ScopedKeySource scope(Keys({0, 0, 3}));
    SafeBool removeAds = false;
    EXPECT_EQ(Engine::Json::ToJson(removeAds)["_value_Key"], 3);
    EXPECT_FALSE(removeAds.Value());
    {
        // A source that gives nothing but zeros must not stall the draw: the flag still gets a
        // non-zero key, and it stays false after ReEncode.
        ScopedKeySource onlyZero(Keys({0}));
        SafeBool flag = false;
        EXPECT_NE(Engine::Json::ToJson(flag)["_value_Key"], 0);
        EXPECT_FALSE(flag.Value());
        flag.ReEncode();
        EXPECT_FALSE(flag.Value());
    }
}

TEST(SafeBoolTest, EveryKeyInRangeKeepsBothFlags) {
    for (std::int32_t key = -10000; key < 10000; ++key) {
        // The range includes 0, where this source repeats zero and the flag has to end up with
        // another key.
        ScopedKeySource scope(Keys({key}));
        ASSERT_TRUE(static_cast<bool>(SafeBool(true))) << key;
        ASSERT_FALSE(static_cast<bool>(SafeBool(false))) << key;
    }
}

}  // namespace
