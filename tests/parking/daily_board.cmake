# The daily puzzle through the real game: two headless runs of 60 frames on one date show the
# same board (every car in the same place), a run on another date a different one, and each run
# shows its board before the frames run out, however long the worker takes to make it.
#
#   cmake -DGAME=lotrix -DWORK=folder -P daily_board.cmake
function(daily_board date run out)
    set(data "${WORK}/${run}")
    file(REMOVE_RECURSE "${data}")
    execute_process(
        COMMAND "${GAME}" --headless --offline --frames 60 --daily --date ${date}
                --data-dir "${data}" --dump-scene "${data}.json"
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the daily run of ${date} ended with status ${status}:\n${log}")
    endif()
    file(READ "${data}.json" json)
    string(JSON count LENGTH "${json}" objects)
    math(EXPR last "${count} - 1")
    set(cars "")
    foreach(i RANGE ${last})
        string(JSON path GET "${json}" objects ${i} path)
        if(path MATCHES "^Levels/Daily puzzle ${date}/Car [0-9]+/Body$")
            string(JSON rect GET "${json}" objects ${i} rect)
            string(REGEX REPLACE "[ \n]" "" rect "${rect}")
            list(APPEND cars "${path}=${rect}")
        endif()
    endforeach()
    list(LENGTH cars shown)
    if(shown LESS 2)
        message(FATAL_ERROR "the daily run of ${date} shows no board after 60 frames:\n${log}")
    endif()
    set(${out} "${cars}" PARENT_SCOPE)
endfunction()

daily_board(2026-03-14 first one)
daily_board(2026-03-14 second again)
daily_board(2026-03-15 other another)
if(NOT one STREQUAL again)
    message(FATAL_ERROR "two runs of one day show different boards:\n${one}\n${again}")
endif()
if(one STREQUAL another)
    message(FATAL_ERROR "two days show the same board:\n${one}")
endif()
message(STATUS "daily boards: the same on one day, another the next")
