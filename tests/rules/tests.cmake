# The shipped parking levels: every one re-solves to its stored solution and its best is proven
# under the game's rules. The proofs are shared by four runs of two threads each that ctest can
# run side by side (the later, 7 x 7 levels cost more each); every run checks the rules of the
# whole set.
foreach(range IN ITEMS 1-300 301-420 421-520 521-600)
    add_test(NAME parking_levels_check_${range}
             COMMAND lotrix-levels check --threads 2 --prove ${range}
                     --levels ${CMAKE_SOURCE_DIR}/assets/Gameplay/Lotrix/Levels)
    set_tests_properties(parking_levels_check_${range} PROPERTIES PROCESSORS 2)
endforeach()

# The command-line solver: every reference board gets its known optimum (the tool compares
# "optimal_moves" where a board carries it and fails on a difference).
if(EXISTS "${LOTRIX_SHARED_DIR}/data/parking-boards.json")
    add_test(NAME parking_solve_reference_boards
             COMMAND lotrix-solve ${LOTRIX_SHARED_DIR}/data/parking-boards.json)
endif()

# Bad boards get one line each naming the board and the fault, status 2, and the good ones
# are still solved; a name prints whole, its control bytes escaped.
add_test(NAME parking_solve_bad_input
         COMMAND ${CMAKE_COMMAND}
                 "-DCOMMAND=$<TARGET_FILE:lotrix-solve>;${CMAKE_CURRENT_LIST_DIR}/data/bad-boards.json"
                 -DEXPECT_STATUS=2
                 "-DSTDOUT_LINES=good\\t2\\t;unsolvable\\tnull\\t;nul\\x00in\\nname\\t1\\t"
                 "-DSTDERR_LINES=lotrix-solve: board no-map: missing field 'map';lotrix-solve: board #2: missing field 'name';lotrix-solve: board vertical-player: car 0: the player's car must be horizontal with length 2;lotrix-solve: board long-player: car 0: the player's car must be horizontal with length 2;lotrix-solve: board zero-length: car 1: length 0 is below 1;lotrix-solve: board off-board: Map Error: IsInMap 1;lotrix-solve: board overlap: Map Error: IsIntersect 0 _ 1, Map Error: IsIntersect 1 _ 0;lotrix-solve: board missing-row: car 0: missing field 'row';lotrix-solve: board huge-optimum: optimal_moves 99999999999 is not a move count;lotrix-solve: board negative-optimum: optimal_moves -3 is not a move count"
                 -P ${CMAKE_CURRENT_LIST_DIR}/RunAndMatch.cmake)
add_test(NAME parking_solve_not_json
         COMMAND ${CMAKE_COMMAND}
                 "-DCOMMAND=$<TARGET_FILE:lotrix-solve>;${CMAKE_CURRENT_LIST_DIR}/data/not-json.json"
                 -DEXPECT_STATUS=2
                 -P ${CMAKE_CURRENT_LIST_DIR}/RunAndMatch.cmake)

# The level checker on damaged level files: one line per fault against the right file, the
# rest still checked, status 2.
add_test(NAME parking_levels_check_damaged
         COMMAND ${CMAKE_COMMAND} "-DCHECKER=$<TARGET_FILE:lotrix-levels>"
                 "-DLEVELS=${CMAKE_SOURCE_DIR}/assets/Gameplay/Lotrix/Levels"
                 "-DWORK=${CMAKE_BINARY_DIR}/rules/damaged-levels"
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckDamagedLevels.cmake)
