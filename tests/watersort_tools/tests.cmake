# The shipped water-sort levels: every one proven winnable again, with its fewest pours.
add_test(NAME watersort_levels_check
         COMMAND lotrix-levels check --mode water --expect 300 --threads 4
                 --levels ${CMAKE_SOURCE_DIR}/assets/Gameplay/WaterMode/Levels)

# The command-line solver on the studio's level set: both searches agree with the answers the
# set carries (the tool fails on a difference).
if(EXISTS "${LOTRIX_SHARED_DIR}/data/watersort-levels.json")
    add_test(NAME watersort_solve_reference_set
             COMMAND lotrix-solve --mode water ${LOTRIX_SHARED_DIR}/data/watersort-levels.json)
    add_test(NAME watersort_solve_reference_set_any
             COMMAND lotrix-solve --mode water --any ${LOTRIX_SHARED_DIR}/data/watersort-levels.json)
endif()

# Bad deals get one line each naming the deal and the fault, status 2; the good ones are solved.
add_test(NAME watersort_solve_bad_input
         COMMAND ${CMAKE_COMMAND}
                 "-DCOMMAND=$<TARGET_FILE:lotrix-solve>;--mode;water;${CMAKE_CURRENT_LIST_DIR}/data/bad-deals.json"
                 -DEXPECT_STATUS=2
                 "-DSTDOUT_LINES=good\\ttrue\\t1\\t;sorted-no-room\\tfalse\\tnull\\t1"
                 "-DSTDERR_LINES=lotrix-solve: level over-capacity: tube 0 holds 5 layers, more than the capacity 4;lotrix-solve: level no-tubes: no tubes;lotrix-solve: level negative: tube 1: colour -1 is not a colour id;lotrix-solve: level #3: capacity 0 is outside 1..64;lotrix-solve: level lonely-extra: an extra tube needs at least one other tube;lotrix-solve: level #6: not an object"
                 -P ${CMAKE_SOURCE_DIR}/tests/rules/RunAndMatch.cmake)
