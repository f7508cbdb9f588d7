# The layer check runs CMake scripts only: it needs no library of the game.
set(TEST_LINKS)
