#pragma once

// lotrix-solve --mode water [--any] [--with-extra] [--path] [--repeat N] [--max-states N] FILE
// Solves every deal of a water-sort level set and prints name<TAB>solvable<TAB>min_pours<TAB>
// explored per deal (with --path, a "#path" line of pours after each winnable one), then
// total_ms<TAB>X, the solving time alone (the best pass with --repeat). Deals that cannot be read
// get one line each on stderr and the status is 2; answers that differ from the ones the file
// gives are listed on stderr and the status is 1.
int WaterSolveMain(int argc, char** argv);
