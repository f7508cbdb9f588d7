/*
 * Turns the child lengths into running page starts and pitches once, in the constructor, and
 * answers the snap questions from those two lists. Nearest feeds both Fractional and AfterDrag,
 * and the pages they give stay between 0 and LastPage.
 */
#include "ui/ScrollSnapPages.h"

#include <algorithm>
#include <cmath>

ScrollSnapPages::ScrollSnapPages(std::vector<float> lengths, float spacing, int subMaxChild)
    : subMaxChild_(std::max(subMaxChild, 0)) {
    float at = 0.0f;
    for (float length : lengths) {
        start_.push_back(at);
        pitch_.push_back(length + spacing);
        at += length + spacing;
    }
}

int ScrollSnapPages::LastPage() const {
    return std::max(Count() - 1 - subMaxChild_, 0);
}

int ScrollSnapPages::Clamp(int page) const {
    return std::clamp(page, 0, LastPage());
}

float ScrollSnapPages::Start(int page) const {
    return page >= 0 && page < Count() ? start_[static_cast<size_t>(page)] : 0.0f;
}

float ScrollSnapPages::Pitch(int page) const {
    return page >= 0 && page < Count() ? pitch_[static_cast<size_t>(page)] : 0.0f;
}

int ScrollSnapPages::Nearest(float offset) const {
    for (int i = 0; i < Count(); ++i) {
        // Two lengths of 100 with spacing 20 and no excluded child start at 0 and 120 with pitch
        // 120: offset 60 still gives page 0, offset 61 gives page 1.
        if (Start(i) + Pitch(i) / 2.0f >= offset) {
            return Clamp(i);
        }
    }
    return Clamp(Count() - 1);
}

float ScrollSnapPages::Fractional(float offset) const {
    const int nearest = Nearest(offset);
    float page = static_cast<float>(nearest);
    // Before the first page (the content pulled past its start) the position stays on it.
    if (offset >= 0.0f && Pitch(nearest) > 0.0f) {
        page += std::clamp((offset - Start(nearest)) / Pitch(nearest), -0.5f, 0.5f);
    }
    return std::clamp(page, 0.0f, static_cast<float>(LastPage()));
}

int ScrollSnapPages::AfterDrag(int current, float offset, float pointerMove,
                               float minPointerMove) const {
    const int nearest = Nearest(offset);
    // The swipe counts only when the offset alone has not left the page, so a long drag is not
    // moved one page further.
    if (nearest == current && std::fabs(pointerMove) > minPointerMove) {
        return Clamp(current + (pointerMove > 0.0f ? 1 : -1));
    }
    return nearest;
}
