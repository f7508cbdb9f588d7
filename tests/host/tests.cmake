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
