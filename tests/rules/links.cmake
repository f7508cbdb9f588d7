# The rules tests need the rules and the level formats only: no engine, no desktop library.
set(TEST_LINKS lotrix_levels)
