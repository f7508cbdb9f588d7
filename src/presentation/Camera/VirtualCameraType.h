#pragma once

#include <cstdint>

namespace MyManager::GameElement::Camera::Virtual {

// The roles of the play field's virtual cameras.
enum class VirtualCameraType : std::int32_t { None = 0, Main = 1 };

}  // namespace MyManager::GameElement::Camera::Virtual
