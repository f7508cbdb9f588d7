# The water-sort tool checks need the level tools alone: no engine, no desktop library.
set(TEST_LINKS lotrix_levels)
