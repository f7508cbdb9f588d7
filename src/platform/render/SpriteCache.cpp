#include "platform/render/SpriteCache.h"

#include <cmath>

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
    if (!(scale > 0.0) || !std::isfinite(scale)) {
        return nullptr;
    }
    const int steps = std::max(1, static_cast<int>(std::lround(scale * kScaleSteps)));
    Key key{std::string(name), steps};
    if (auto found = entries_.find(key); found != entries_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.bitmap;
    }
    const SvgSprite* document = Document(name);
    if (document == nullptr) {
        return nullptr;
    }
    auto bitmap = std::make_shared<const Bitmap>(document->Rasterise(steps / kScaleSteps));
    ++rasterisations_;
    bytes_ += bitmap->ByteSize();
    uses_.push_front(key);
    entries_.emplace(std::move(key), Entry{bitmap, uses_.begin()});
    Evict();
    return bitmap;
}

std::shared_ptr<const Bitmap> SpriteCache::GetForHeight(std::string_view name, double height) {
    const Size natural = NaturalSize(name);
    if (natural.height <= 0.0) {
        return nullptr;
    }
    return Get(name, height / natural.height);
}

Size SpriteCache::NaturalSize(std::string_view name) {
    const SvgSprite* document = Document(name);
    return document == nullptr ? Size{} : document->NaturalSize();
}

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
        auto found = entries_.find(uses_.back());
        bytes_ -= found->second.bitmap->ByteSize();
        entries_.erase(found);
        uses_.pop_back();
    }
}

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

void SpriteCache::Clear() {
    entries_.clear();
    uses_.clear();
    documents_.clear();
    bytes_ = 0;
}

}  // namespace Engine::Render
