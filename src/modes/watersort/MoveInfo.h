#pragma once

#include <cstdint>

class Tube;

// One accepted pour on the undo stack.
struct MoveInfo {
    Tube* from = nullptr;  // the source
    Tube* to = nullptr;    // the target
    int32_t preFrom = 0;   // units in the source when the pour was accepted
    // Units that actually moved once the source arrived (0 while it is on its way, and for a
    // source that found its target filled by another pour meanwhile).
    int32_t moved = 0;

    void SetInfo(Tube* fr, Tube* t);
};
