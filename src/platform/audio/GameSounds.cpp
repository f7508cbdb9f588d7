/*
 * Turns the recipes of the sound data into bank entries, from the cache where a kept clip loads
 * and by rendering otherwise. RegisterAll hands the bank one future per recipe and returns without
 * waiting for them. Make does the work on the worker threads, which share one Making through a
 * shared_ptr, so it outlives the call that created it. The workers reach recipes by reference or
 * pointer, which holds because Book() is never freed.
 */
#include "platform/audio/GameSounds.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "platform/audio/SoundRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Engine::Audio::GameSounds {

namespace {

SoundBank::Entry EntryOf(const SoundRecipe& recipe, std::shared_ptr<const AudioClip> clip) {
    return {std::move(clip), recipe.group, recipe.volume, recipe.pitch, recipe.loop};
}

// What the workers of one RegisterAll share: the cache, and whether a failed keep was said.
struct Making {
    std::optional<SoundCache> cache;
    int rate = 0;
    std::atomic<bool> keepFailureSaid{false};
    std::atomic<int> fromCache{0};
    std::atomic<int> left{0};
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Tries the cache, renders on a miss and stores what it rendered. A failed store costs only a
// warning; the rendered entry is returned all the same.
SoundBank::Entry Make(const SoundRecipe& recipe, Making& making) {
    auto warn = [](std::string_view message) { Debug::LogWarning(message); };
    SoundBank::Entry entry;
    if (making.cache) {
        if (auto clip = making.cache->Load(recipe, making.rate, warn)) {
            ++making.fromCache;
            entry = EntryOf(recipe, std::move(clip));
        }
    }
    if (entry.clip == nullptr) {
        entry = SoundRenderer::Render(recipe, making.rate);
        if (making.cache && entry.clip != nullptr) {
            if (WriteError error = making.cache->Store(recipe, *entry.clip)) {
                // exchange returns the old value, so of several workers failing at once only the
                // first logs.
                if (!making.keepFailureSaid.exchange(true)) {
                    Debug::LogWarning("sounds are not kept for the next start (" + *error +
                                      "); they are made at every start");
                }
            }
        }
    }
    // The atomic decrement gives exactly one worker the zero: with 3 recipes the results are 2, 1
    // and 0, and the worker that gets 0 logs the total time.
    if (--making.left == 0) {
        const double ms = std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - making.started)
                              .count();
        Debug::Diagnostic("Sounds ready after " + std::to_string(static_cast<int>(ms)) + " ms, " +
                          std::to_string(making.fromCache.load()) + " of them kept from before");
    }
    return entry;
}

}  // namespace

const SoundRecipeBook& Book() {
    // Never destroyed: worker threads may still read it while the program ends.
    static const SoundRecipeBook* book = new SoundRecipeBook(
        SoundRecipeBook::Load(Resources::root() / "audio" / "sounds.json",
                              [](std::string_view message) { Debug::LogWarning(message); }));
    return *book;
}

const std::vector<std::string>& EffectKeys() {
    static const std::vector<std::string> keys = Book().EffectKeys();
    return keys;
}

const std::vector<std::string>& MusicKeys() {
    static const std::vector<std::string> keys = Book().MusicKeys();
    return keys;
}

SoundBank::Entry Render(const std::string& key, int sampleRate) {
    const SoundRecipe* recipe = Book().Find(key);
    return recipe != nullptr ? SoundRenderer::Render(*recipe, sampleRate) : SoundBank::Entry{};
}

void RegisterAll(SoundBank& bank, int sampleRate, const SoundCache* cache) {
    const SoundRecipeBook& book = Book();
    auto making = std::make_shared<Making>();
    if (cache != nullptr) {
        // Copied because the workers run on after this call, and the two-argument overload passes
        // a local that is gone once it returns.
        making->cache = *cache;
    }
    making->rate = sampleRate;
    // Set before the first thread starts, since each Make counts it down.
    making->left = static_cast<int>(book.Recipes().size());
    // Each music loop is made on a thread of its own; the short sounds, quick to make, one
    // after the other on one more, in the data's order.
    std::vector<const SoundRecipe*> effects;
    for (const SoundRecipe& recipe : book.Recipes()) {
        if (recipe.IsMusic()) {
            bank.RegisterPending(recipe.key, std::async(std::launch::async, [&recipe, making] {
                                                 return Make(recipe, *making);
                                             }).share());
        } else {
            effects.push_back(&recipe);
        }
    }
    if (effects.empty()) {
        return;
    }
    std::shared_future<std::vector<SoundBank::Entry>> all =
        std::async(std::launch::async, [effects, making] {
            std::vector<SoundBank::Entry> made;
            for (const SoundRecipe* recipe : effects) {
                made.push_back(Make(*recipe, *making));
            }
            return made;
        }).share();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // A deferred task starts no thread: it runs in whoever first calls get() and waits there
        // for the whole batch, so the first short sound looked up may wait for all of them. Index
        // i fits because `made` is filled in the order of `effects`. Each task holds a copy of
        // `all`; without one, the last reference would go at return, which would wait for the
        // thread.
        bank.RegisterPending(effects[i]->key, std::async(std::launch::deferred, [all, i] {
                                                  return all.get()[i];
                                              }).share());
    }
}

void RegisterAll(SoundBank& bank, int sampleRate) {
    const SoundCache cache(SoundCache::DefaultFolder());
    RegisterAll(bank, sampleRate, &cache);
}

}  // namespace Engine::Audio::GameSounds
