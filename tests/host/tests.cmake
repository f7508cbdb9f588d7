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
    set_tests_properties(WindowHost.NoStallWithoutInput PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
