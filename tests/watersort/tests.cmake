# "lotrix --headless --mode water --level 1" through the real host opens the level; an unknown
# water-sort level is refused with a clear message before the game starts.
add_test(NAME watersort_level1_cli
         COMMAND lotrix --headless --frames 200 --mode water --level 1
                 --data-dir "${CMAKE_BINARY_DIR}/watersort/cli-data"
                 --screenshot "${CMAKE_BINARY_DIR}/watersort/cli_level1.png")
set_tests_properties(watersort_level1_cli PROPERTIES
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "LogEvent: level_1_001")
add_test(NAME watersort_level_cli_unknown
         COMMAND ${CMAKE_COMMAND} "-DCOMMAND=$<TARGET_FILE:lotrix>;--headless;--mode;water;--level;999"
                 -DEXPECT_STATUS=2
                 "-DSTDERR_LINES=lotrix: --level 999: there is no water-sort level 999"
                 -P ${CMAKE_SOURCE_DIR}/tests/rules/RunAndMatch.cmake)
