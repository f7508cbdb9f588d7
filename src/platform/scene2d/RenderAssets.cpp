/*
 * Holds one font library and one sprite cache for the whole process, each built by the first call
 * that asks for it. Release destroys both, so a reference from Fonts or Sprites must not be kept
 * across it.
 */
#include "platform/scene2d/RenderAssets.h"

#include <filesystem>

#include "platform/engine/Debug.h"

namespace Engine {

namespace {
std::unique_ptr<Render::FontLibrary>& fonts() {
    static std::unique_ptr<Render::FontLibrary> library;
    return library;
}
std::unique_ptr<Render::SpriteCache>& sprites() {
    static std::unique_ptr<Render::SpriteCache> cache;
    return cache;
}
}  // namespace

Render::FontLibrary& RenderAssets::Fonts() {
    if (!fonts()) {
        fonts() = std::make_unique<Render::FontLibrary>();
    }
    return *fonts();
}

Render::SpriteCache& RenderAssets::Sprites() {
    if (!sprites()) {
        // The sprite folder sits under the assets directory set at build time, and the cache's
        // messages go to the log as warnings.
        sprites() = std::make_unique<Render::SpriteCache>(
            std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites", 64u << 20,
            [](std::string_view message) { Debug::LogWarning(message); });
    }
    return *sprites();
}

void RenderAssets::Release() {
    sprites().reset();
    fonts().reset();
}

}  // namespace Engine
