#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace WaterSort {

// The liquid in one tube: colour ids, bottom first; the last entry is the top layer. A colour id
// indexes the mode's colour table.
using TubeContents = std::vector<int32_t>;

// Every tube of a level starts with room for this many layers.
inline constexpr int32_t kDefaultCapacity = 4;

// The colour on top, or nothing for an empty tube.
std::optional<int32_t> TopColor(const TubeContents& tube);
// Number of equal layers at the top (0 for an empty tube).
int32_t TopRunLength(const TubeContents& tube);
bool IsFull(const TubeContents& tube, int32_t capacity);

// A pour is legal when the source holds liquid and the target is empty or shows the source's
// top colour. A full target is refused here too; the tap handling lowers the tube for it.
bool CanPour(const TubeContents& source, const TubeContents& target, int32_t capacity);

// Moves liquid the way a tube does when a source arrives above it: into an empty tube the first
// layer always goes; after that layers go while they match the target's top and the target has
// room. So the source's whole top run moves as far as there is room. Returns the layers moved.
int32_t PourInto(TubeContents& source, TubeContents& target, int32_t capacity);

// Puts back the liquid of an undone pour: `moved` layers return from the target to the source,
// the first one whatever its colour, the others while they match and the source holds fewer than
// `preFrom` layers. A pour that moved nothing gives nothing back.
int32_t UndoPour(TubeContents& source, TubeContents& target, int32_t preFrom, int32_t moved);

// Full to the brim with one colour.
bool IsComplete(const TubeContents& tube, int32_t capacity);
// Every tube that holds liquid is complete; empty tubes do not count.
bool IsWon(const std::vector<TubeContents>& tubes, int32_t capacity);

}  // namespace WaterSort
