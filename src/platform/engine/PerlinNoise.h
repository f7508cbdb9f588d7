#pragma once

namespace Engine::Mathf {

// Smooth two-dimensional gradient noise in [0, 1] (0.5 on every whole-number lattice point),
// for wobbles that must look random yet move continuously: camera shakes, flickers. The same
// inputs give the same value on every machine.
float PerlinNoise(float x, float y);

}  // namespace Engine::Mathf
