# Launches of the real game in a window on a virtual X display (Xvfb), pinned to one core, with
# no input: each must show the parking level within the limit. Unoptimised, sanitised builds
# start several times slower, so they get a longer limit. An optimised build shows the level in
# about a third of a second on one core; the limit keeps room for a loaded machine.
if(TARGET lotrix)
    if(LOTRIX_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(LOTRIX_NO_STALL_SECONDS 8)
    else()
        set(LOTRIX_NO_STALL_SECONDS 1.5)
    endif()
    add_test(NAME WindowHost.NoStallWithoutInput
             COMMAND "${CMAKE_CURRENT_LIST_DIR}/window_no_stall.sh" "$<TARGET_FILE:lotrix>" 10
                     ${LOTRIX_NO_STALL_SECONDS})
    set_tests_properties(WindowHost.NoStallWithoutInput PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
                         ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
endif()

# A headless game stops on Ctrl+C and kill, and logs the level's first frame.
if(TARGET lotrix)
    add_test(NAME HeadlessHost.StopsOnSignal
             COMMAND "${CMAKE_CURRENT_LIST_DIR}/headless_stops_on_signal.sh" "$<TARGET_FILE:lotrix>")
    set_tests_properties(HeadlessHost.StopsOnSignal PROPERTIES TIMEOUT 120
                         ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
endif()

# The game's command line refuses what it cannot do with status 2 and says why, before the
# first frame: a level past the last one, an input "file" that is a folder, an unknown key.
set(host_cli_data "${CMAKE_BINARY_DIR}/host/cli-data")
set(host_cli_cases
    "level_past_the_last|--level,99999|lotrix: --level 99999: there is no parking level 99999"
    "input_folder|--input,${CMAKE_CURRENT_LIST_DIR}/data|cannot read the input file '${CMAKE_CURRENT_LIST_DIR}/data': not a regular file"
    "unknown_key|--input,${CMAKE_CURRENT_LIST_DIR}/data/unknown-key.input|line 2: unknown key 'NoSuchKey'")
foreach(case IN LISTS host_cli_cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 arguments)
    list(GET parts 2 message)
    string(REPLACE "," ";" arguments "${arguments}")
    add_test(NAME host_cli_refuses_${name}
             COMMAND ${CMAKE_COMMAND}
                     "-DCOMMAND=$<TARGET_FILE:lotrix>;--headless;--frames;2;--data-dir;${host_cli_data};${arguments}"
                     -DEXPECT_STATUS=2 "-DSTDERR_LINES=${message}"
                     -P ${CMAKE_SOURCE_DIR}/tests/rules/RunAndMatch.cmake)
    set_tests_properties(host_cli_refuses_${name} PROPERTIES
                         ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
