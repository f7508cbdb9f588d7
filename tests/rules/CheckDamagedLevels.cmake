# The level checker on a pack with damaged files: each fault is reported once, against the file
# it is in, and the files after it are still checked as themselves.
#   CHECKER  the lotrix-levels program
#   LEVELS   the shipped level folder (its first pack is copied)
#   WORK     a scratch folder
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(n RANGE 1 30)
    file(COPY "${LEVELS}/Level (${n}).json" DESTINATION "${WORK}")
endforeach()

# A file cut short by a failed copy.
file(READ "${WORK}/Level (5).json" text)
string(LENGTH "${text}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${text}" 0 ${half} text)
file(WRITE "${WORK}/Level (5).json" "${text}")
# A level that is not there at all.
file(REMOVE "${WORK}/Level (9).json")
# A grade no integer can hold.
file(READ "${WORK}/Level (12).json" text)
string(REPLACE "\"grade\": {\"cars\":" "\"grade\": {\"cars\":1e300,\"was\":" text "${text}")
file(WRITE "${WORK}/Level (12).json" "${text}")
# A grade of the wrong type.
file(READ "${WORK}/Level (20).json" text)
string(REPLACE "\"grade\": {\"cars\":" "\"grade\": {\"cars\":\"many\",\"was\":" text "${text}")
file(WRITE "${WORK}/Level (20).json" "${text}")
# A folder where a level file should be.
file(REMOVE "${WORK}/Level (25).json")
file(MAKE_DIRECTORY "${WORK}/Level (25).json")

execute_process(COMMAND "${CHECKER}" check --levels "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected
"lotrix-levels: Level (5).json: not a JSON object
lotrix-levels: Level (9).json: missing
lotrix-levels: Level (12).json: grade: field 'cars' is not an integer
lotrix-levels: Level (20).json: grade: field 'cars' is not an integer
lotrix-levels: Level (25).json: cannot read the file: not a regular file
")
if(NOT status EQUAL 2 OR NOT err STREQUAL expected)
    message(FATAL_ERROR "exit status ${status} (wanted 2)\nstderr:\n${err}\nwanted:\n${expected}")
endif()
