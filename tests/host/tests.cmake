# Launches of the real game in a window on a virtual X display (Xvfb), pinned to one core, with
# no input: each must show the parking level within the limit. Unoptimised, sanitised builds
# start several times slower, so they get a longer limit.
if(TARGET lotrix)
    if(LOTRIX_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(LOTRIX_NO_STALL_SECONDS 8)
    else()
        set(LOTRIX_NO_STALL_SECONDS 2)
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
