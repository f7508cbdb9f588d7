#pragma once

#include <cstdint>

// The kinds of item description; no saved field stores it.
enum class InventoryItemInfoType : std::int32_t { None = 0, Finance = 1 };
