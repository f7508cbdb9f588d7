# The layer check that every build runs (cmake/CheckIncludes.cmake), fed small source trees:
# one where every include runs down (including the platform's ui and scene2d, which still
# include each other) and one where each kind of fault appears once. The game's own tree is
# checked too, so that a fault shows up in the test results as well as in the build.
set(layer_check ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
set(layer_data ${CMAKE_CURRENT_LIST_DIR}/data)
set(run_and_match ${CMAKE_SOURCE_DIR}/tests/rules/RunAndMatch.cmake)

add_test(NAME layers_game_sources
         COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}/src
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
add_test(NAME layers_sound_tree_passes
         COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${layer_data}/sound/src
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)

# Each fault of the faulty tree, as the check must name it (file:line, the include, the reason).
set(layer_faults
    "src/core/Upward.h:3: includes \"gameplay/GameplayManager.h\": gameplay is above core"
    "src/gameplay/Crossing.h:5: includes \"ui/Above.h\": ui is above gameplay"
    "src/modes/parking/OtherMode.h:3: includes \"modes/watersort/Tube.h\": a mode never includes another mode"
    "src/levels/parking/Format.h:3: includes \"platform/engine/Json.h\": levels sits below the game"
    "src/rules/parking/Board.h:3: includes \"platform/engine/Time.h\": rules sits below the game and may include its own headers and nothing else"
    "src/platform/engine/Loop.h:3: includes \"platform/ui/Button.h\": platform/engine may include its own headers and nothing else"
    "src/platform/ui/Widget.h:3: includes \"core/GameManager.h\": platform sits below the game"
    "7 include(s) run against the layer order")
add_test(NAME layers_faulty_tree_fails_naming_each_fault
         COMMAND ${CMAKE_COMMAND}
                 "-DCOMMAND=${CMAKE_COMMAND};-DSOURCE_ROOT=${layer_data}/faulty/src;-P;${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
                 -DEXPECT_STATUS=1
                 "-DSTDERR_LINES=${layer_faults}"
                 -P ${run_and_match})
