// The level-file format lives with the level tools; this tool reads boards in the same form.
#include "../lotrix-levels/LevelFile.cpp"
