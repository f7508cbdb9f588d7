#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SvgSprite.h"

namespace Engine::Render {

// Rasterises the SVG sprites of a folder (name = file name without ".svg") once per scale and
// keeps the bitmaps, least recently used first out once the byte budget is exceeded. Bitmaps
// handed out stay valid while the caller holds them, even after eviction. Used from the
// drawing thread only (RasteriseGathered uses workers of its own and waits for them).
class SpriteCache {
  public:
    using WarningSink = std::function<void(std::string_view)>;

    explicit SpriteCache(std::filesystem::path folder, std::size_t budgetBytes = 64u << 20,
                         WarningSink warn = {});

    // The sprite at `scale` times its natural size; null (and one warning per name) when the
    // sprite is missing, unreadable or its name is not a plain file name.
    std::shared_ptr<const Bitmap> Get(std::string_view name, double scale);
    // The sprite scaled to a height in pixels.
    std::shared_ptr<const Bitmap> GetForHeight(std::string_view name, double height);
    // Natural size in pixels; zero for a missing sprite.
    Size NaturalSize(std::string_view name);
    // A source for "<sprite=N>" tags: N picks a name from the list.
    InlineSpriteSource InlineSprites(std::vector<std::string> names);

    // Frames that need many new sprites at once (the first frame of a scene) are drawn twice:
    // once gathering, when a sprite not yet made at the asked scale is only noted (Get gives
    // null), then, after RasteriseGathered has made them all side by side on worker threads,
    // for real. Returns how many bitmaps were made; gathering ends either way.
    void BeginGathering();
    bool gathering() const { return gathering_; }
    std::size_t RasteriseGathered();

    // Drops every cached scale of one sprite (its parsed document too).
    void Release(std::string_view name);
    void Clear();

    std::size_t CachedBitmaps() const { return entries_.size(); }
    std::size_t CachedBytes() const { return bytes_; }
    // How many rasterisations ran so far (a cache hit runs none).
    std::size_t Rasterisations() const { return rasterisations_; }

    // True for names made of letters, digits, spaces, '_' and '-' (no paths).
    static bool IsValidName(std::string_view name);

  private:
    using Key = std::pair<std::string, int>;  // name, scale in 1/256 steps
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::list<Key>::iterator use;
    };
    const SvgSprite* Document(std::string_view name);
    void Insert(Key key, std::shared_ptr<const Bitmap> bitmap);
    void Evict();

    std::filesystem::path folder_;
    std::size_t budget_;
    WarningSink warn_;
    std::map<std::string, std::unique_ptr<SvgSprite>, std::less<>> documents_;
    std::map<Key, Entry> entries_;
    std::list<Key> uses_;  // most recent first
    std::set<std::string, std::less<>> warned_;
    std::size_t bytes_ = 0;
    std::size_t rasterisations_ = 0;
    bool gathering_ = false;
    std::set<Key> gathered_;
};

}  // namespace Engine::Render
