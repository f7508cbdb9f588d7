/*
 * Turns sprite names and scales into cached bitmaps. Get looks for a finished bitmap, then for the
 * parsed document, and rasterises only when the bitmap is absent. Between BeginGathering and
 * RasteriseGathered it notes the missing keys instead, and these are then made on worker threads.
 * The entry map, the use list and the byte total describe the same set of bitmaps and must change
 * together.
 */
#include "platform/render/SpriteCache.h"

#include <cmath>
#include <future>

#include "platform/engine/SafeFile.h"

namespace Engine::Render {

namespace {
// Scales are rounded to 1/256 so that nearly equal requests share one bitmap.
constexpr double kScaleSteps = 256.0;
}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder, std::size_t budgetBytes, WarningSink warn)
    : folder_(std::move(folder)), budget_(budgetBytes), warn_(std::move(warn)) {}

bool SpriteCache::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 128) {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ' ';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The returned pointer is owned by documents_ and lasts until Release or Clear drops it. Failures
// are not stored there, so a missing sprite is looked up on disk again at the next call, while
// warned_ keeps the warning to the first one.
const SvgSprite* SpriteCache::Document(std::string_view name) {
    if (auto found = documents_.find(name); found != documents_.end()) {
        return found->second.get();
    }
    std::unique_ptr<SvgSprite> document;
    if (IsValidName(name)) {
        if (auto text = ReadWholeFile(folder_ / (std::string(name) + ".svg"))) {
            document = SvgSprite::FromData(*text);
        }
    }
    if (document == nullptr) {
        if (warned_.insert(std::string(name)).second && warn_) {
            warn_("sprite \"" + std::string(name) + "\" is missing or not a readable SVG");
        }
        return nullptr;
    }
    return documents_.emplace(std::string(name), std::move(document)).first->second.get();
}

std::shared_ptr<const Bitmap> SpriteCache::Get(std::string_view name, double scale) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales.
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        return nullptr;
    }
    // Scale 0.501 gives 128.256, so it shares step 128 with 0.5. The lower limit of 1 keeps a tiny
    // scale from rounding to an empty size.
    const int steps = std::max(1, static_cast<int>(std::lround(scale * kScaleSteps)));
    Key key{std::string(name), steps};
    if (auto found = entries_.find(key); found != entries_.end()) {
        // Moving the list node leaves its iterator valid, so the one stored in the entry needs no
        // update.
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.bitmap;
    }
    const SvgSprite* document = Document(name);
    if (document == nullptr) {
        return nullptr;
    }
    // Checked after the document lookup, so only names that parsed are gathered. Bitmaps already
    // cached are still returned while gathering.
    if (gathering_) {
        gathered_.insert(std::move(key));
        return nullptr;
    }
    // Rasterised from the rounded step, not the requested scale, so the bitmap doesn't depend on
    // which request came first.
    auto bitmap = std::make_shared<const Bitmap>(document->Rasterise(steps / kScaleSteps));
    Insert(std::move(key), bitmap);
    Evict();
    return bitmap;
}

// The key must not be cached yet: emplace would keep the old entry while the byte total and the
// use list still grew. The size is read and the key copied into the list before either argument is
// moved away.
void SpriteCache::Insert(Key key, std::shared_ptr<const Bitmap> bitmap) {
    ++rasterisations_;
    bytes_ += bitmap->ByteSize();
    uses_.push_front(key);
    entries_.emplace(std::move(key), Entry{std::move(bitmap), uses_.begin()});
}

void SpriteCache::BeginGathering() {
    gathering_ = true;
    gathered_.clear();
}

std::size_t SpriteCache::RasteriseGathered() {
    gathering_ = false;
    // One worker per document: a document is drawn by one thread at a time, its scales one
    // after the other; different documents are drawn side by side.
    using Made = std::vector<std::pair<Key, std::shared_ptr<const Bitmap>>>;
    std::vector<std::future<Made>> workers;
    // The set is ordered by name and then step, so all scales of one sprite are neighbours and the
    // inner loop takes them as one group.
    for (auto it = gathered_.begin(); it != gathered_.end();) {
        const std::string& name = it->first;
        std::vector<Key> keys;
        for (; it != gathered_.end() && it->first == name; ++it) {
            keys.push_back(*it);
        }
        // Looked up on the calling thread because Document changes the maps. Workers receive only
        // the document pointer and their own keys, and touch no cache members.
        const SvgSprite* document = Document(keys.front().first);
        if (document == nullptr) {
            continue;
        }
        workers.push_back(std::async(std::launch::async, [document, keys = std::move(keys)] {
            Made made;
            for (const Key& key : keys) {
                made.emplace_back(key, std::make_shared<const Bitmap>(
                                           document->Rasterise(key.second / kScaleSteps)));
            }
            return made;
        }));
    }
    gathered_.clear();
    std::size_t count = 0;
    for (std::future<Made>& worker : workers) {
        // get() waits for the worker, so inserting happens on this thread, one group after
        // another.
        for (auto& [key, bitmap] : worker.get()) {
            if (entries_.find(key) == entries_.end()) {
                Insert(std::move(key), std::move(bitmap));
                ++count;
            }
        }
    }
    Evict();
    return count;
}

std::shared_ptr<const Bitmap> SpriteCache::GetForHeight(std::string_view name, double height) {
    const Size natural = NaturalSize(name);
    if (natural.height <= 0.0) {
        return nullptr;
    }
    // A sprite 50 pixels high asked for at height 25 gets scale 0.5. The zero size of a missing
    // sprite was turned away above, before this division.
    return Get(name, height / natural.height);
}

Size SpriteCache::NaturalSize(std::string_view name) {
    const SvgSprite* document = Document(name);
    return document == nullptr ? Size{} : document->NaturalSize();
}

// The returned function holds a pointer to this cache, so the cache must outlive it. An index
// outside the list gives null.
InlineSpriteSource SpriteCache::InlineSprites(std::vector<std::string> names) {
    return [this, names = std::move(names)](int index, double height) {
        if (index < 0 || index >= static_cast<int>(names.size())) {
            return std::shared_ptr<const Bitmap>();
        }
        return GetForHeight(names[index], height);
    };
}

void SpriteCache::Evict() {
    // The newest bitmap always stays, even when it alone is over the budget.
    while (bytes_ > budget_ && uses_.size() > 1) {
        // The back of the list is the least recently used key. Its size is subtracted before the
        // erase, which may free the bitmap.
        auto found = entries_.find(uses_.back());
        bytes_ -= found->second.bitmap->ByteSize();
        entries_.erase(found);
        uses_.pop_back();
    }
}

// The scan covers the whole map because one name can have many scales. The list node goes first,
// since its iterator lives in the entry being erased. The next request for the name reads its file
// again.
void SpriteCache::Release(std::string_view name) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.first == name) {
            bytes_ -= it->second.bitmap->ByteSize();
            uses_.erase(it->second.use);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto found = documents_.find(name); found != documents_.end()) {
        documents_.erase(found);
    }
}

// Names already warned about, the rasterisation count and the gathering mode are kept.
void SpriteCache::Clear() {
    gathered_.clear();
    entries_.clear();
    uses_.clear();
    documents_.clear();
    bytes_ = 0;
}

}  // namespace Engine::Render
