# "lotrix --headless --level 1" through the real host with scripted input; the screenshots of
# the start, the drive out and the win land in the build folder's "parking" directory.
set(parking_cli_data "${CMAKE_BINARY_DIR}/parking/cli-data")
add_test(NAME parking_level1_cli_fresh_data
         COMMAND ${CMAKE_COMMAND} -E rm -rf "${parking_cli_data}")
add_test(NAME parking_level1_cli_folder
         COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/parking")
add_test(NAME parking_level1_cli
         COMMAND lotrix --headless --offline --frames 420 --level 1 --data-dir "${parking_cli_data}"
                 --input "${CMAKE_CURRENT_LIST_DIR}/level1_win.input"
                 --dump-scene "${CMAKE_BINARY_DIR}/parking/cli_level1_scene.json")
set_tests_properties(parking_level1_cli_fresh_data parking_level1_cli_folder
                     PROPERTIES FIXTURES_SETUP parking_cli)
set_tests_properties(parking_level1_cli PROPERTIES
    FIXTURES_REQUIRED parking_cli
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    # Passes once the level was won with three stars (the analytics event of a perfect win).
    PASS_REGULAR_EXPRESSION "LogEvent: best_level_0_001")

# The daily puzzle of a date: the same board on two runs, a different one on another date.
add_test(NAME parking_daily_cli
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:lotrix>
                 -DWORK=${CMAKE_BINARY_DIR}/parking/daily -P "${CMAKE_CURRENT_LIST_DIR}/daily_board.cmake")
set_tests_properties(parking_daily_cli PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
