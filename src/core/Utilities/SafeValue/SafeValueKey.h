#pragma once

#include <cstdint>
#include <functional>

namespace MyManager::Utilities::SafeValue {

// Where protected values get their keys. No key is stored in the program: each one is drawn when
// a value is first set, uniformly from [KeyMin, KeyEnd). Tests swap in a seeded or scripted source.
class SafeValueKey {
  public:
    using Source = std::function<std::int32_t()>;

    static constexpr std::int32_t KeyMin = -10000;
    static constexpr std::int32_t KeyEnd = 10000;  // exclusive

    // A fresh key from the current source. Safe to call from any thread.
    static std::int32_t Draw();

    // Replaces the key source; an empty source restores the default (a generator seeded from the
    // system's entropy). Returns the previous source.
    static Source SetSource(Source source);

    // A source drawing uniformly from [KeyMin, KeyEnd) with a generator seeded with `seed`.
    static Source Seeded(std::uint32_t seed);
};

// Uses `source` for keys while it lives, then puts the previous source back.
class ScopedKeySource {
  public:
    explicit ScopedKeySource(SafeValueKey::Source source)
        : previous_(SafeValueKey::SetSource(std::move(source))) {}
    ~ScopedKeySource() { SafeValueKey::SetSource(std::move(previous_)); }
    ScopedKeySource(const ScopedKeySource&) = delete;
    ScopedKeySource& operator=(const ScopedKeySource&) = delete;

  private:
    SafeValueKey::Source previous_;
};

}  // namespace MyManager::Utilities::SafeValue
