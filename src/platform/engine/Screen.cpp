/*
 * Keeps the width, height and full-screen flag in atomics, so other threads can read them while
 * they change. Requests enter through SetResolution, which tells listeners; the host's report
 * enters through SetActualSize, which stays silent and so cannot set off another resize.
 */
#include "platform/engine/Screen.h"

#include <atomic>

namespace Engine {
namespace {
// A phone held upright, as the game's layouts are drawn for.
constexpr int kDefaultWidth = 720;
constexpr int kDefaultHeight = 1280;
std::atomic<int> screenWidth{kDefaultWidth};
std::atomic<int> screenHeight{kDefaultHeight};
std::atomic<bool> screenFull{false};
}  // namespace

int Screen::width() {
    return screenWidth.load();
}
int Screen::height() {
    return screenHeight.load();
}
bool Screen::fullScreen() {
    return screenFull.load();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // Stored before the event, so a listener that reads width() or height() gets the new values.
    screenWidth.store(width);
    screenHeight.store(height);
    screenFull.store(fullScreen);
    resolutionChanged().Raise(width, height, fullScreen);
}

Event<int, int, bool>& Screen::resolutionChanged() {
    static Event<int, int, bool> event;
    return event;
}

void Screen::SetActualSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth.store(width);
        screenHeight.store(height);
    }
}

void Screen::ResetToDefaults() {
    screenWidth.store(kDefaultWidth);
    screenHeight.store(kDefaultHeight);
    screenFull.store(false);
}

}  // namespace Engine
