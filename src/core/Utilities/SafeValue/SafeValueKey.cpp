/*
 * Hands out integer keys from a replaceable source, falling back to a random generator when none
 * is set. One mutex guards both the drawing and the swapping of the source.
 */
#include "core/Utilities/SafeValue/SafeValueKey.h"

#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace MyManager::Utilities::SafeValue {
namespace {

std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}

SafeValueKey::Source& CurrentSource() {
    static SafeValueKey::Source source;
    return source;
}

std::int32_t DrawDefault() {
    // Seeded on the first draw; the generator has no lock of its own and relies on Draw holding
    // one.
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both ends, hence KeyEnd - 1: -10000 to 9999.
    std::uniform_int_distribution<std::int32_t> range(SafeValueKey::KeyMin,
                                                      SafeValueKey::KeyEnd - 1);
    return range(generator);
}

}  // namespace

std::int32_t SafeValueKey::Draw() {
    std::lock_guard guard(SourceLock());
    auto& source = CurrentSource();
    // The source runs under the lock, so it must not call Draw or SetSource itself: the mutex is
    // not recursive.
    return source ? source() : DrawDefault();
}

SafeValueKey::Source SafeValueKey::SetSource(Source source) {
    std::lock_guard guard(SourceLock());
    return std::exchange(CurrentSource(), std::move(source));
}

SafeValueKey::Source SafeValueKey::Seeded(std::uint32_t seed) {
    // Shared because std::function copies its target: copies of the source then continue one
    // sequence instead of repeating it.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] {
        std::uniform_int_distribution<std::int32_t> range(KeyMin, KeyEnd - 1);
        return range(*generator);
    };
}

}  // namespace MyManager::Utilities::SafeValue
