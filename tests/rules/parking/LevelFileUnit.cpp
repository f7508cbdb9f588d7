// The level-file format lives with the level tools; its tests build it here.
#include "../../../tools/lotrix-levels/LevelFile.cpp"
