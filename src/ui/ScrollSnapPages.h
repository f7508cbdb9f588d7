#pragma once

#include <vector>

// The page arithmetic of the snapping scroll view, apart from any engine: pages are the
// content's children, each as long as its size along the scroll axis plus the layout's spacing;
// the last `subMaxChild` children are never a page to stop on.
class ScrollSnapPages {
  public:
    // `lengths`: each child's size along the axis.
    ScrollSnapPages(std::vector<float> lengths, float spacing, int subMaxChild);

    int Count() const { return static_cast<int>(pitch_.size()); }
    // The last page a snap may stop on (never below 0).
    int LastPage() const;
    float Start(int page) const;
    float Pitch(int page) const;
    // The page whose middle the offset (how far the content has moved along the axis) has not
    // passed yet, clamped to the pages a snap may stop on.
    int Nearest(float offset) const;
    // The nearest page plus how far the offset sits from its start, in pages (-0.5 to 0.5),
    // clamped to the pages a snap may stop on.
    float Fractional(float offset) const;
    int Clamp(int page) const;

    // Where a drag that ends on `current` leaves the view: the next or previous page for a
    // swipe longer than `minPointerMove` along the axis, else the nearest one. `pointerMove` is
    // the pointer's move along the axis towards the next page.
    int AfterDrag(int current, float offset, float pointerMove, float minPointerMove) const;

  private:
    std::vector<float> pitch_;
    std::vector<float> start_;
    int subMaxChild_;
};
