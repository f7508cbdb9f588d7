#pragma once

// lotrix-levels generate --mode water [--seed N] [--levels N] [--threads N] --out DIR
// lotrix-levels check --mode water [--expect N] [--threads N] --levels DIR
int WaterLevelsMain(int argc, char** argv);
