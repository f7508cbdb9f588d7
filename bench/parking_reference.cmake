# The studio's reference breadth-first solver, built from the shared folder (never copied into
# the repository) exactly as it is measured: g++ -O2 -std=c++17, standard library only. The
# parking benchmark runs it as a child process on the same boards in the same run.
if(LOTRIX_SHARED_DIR AND EXISTS "${LOTRIX_SHARED_DIR}/bench/refbfs.cpp" AND TARGET bench_parking_solver)
    add_executable(parking_refbfs "${LOTRIX_SHARED_DIR}/bench/refbfs.cpp")
    set_target_properties(parking_refbfs PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS OFF)
    target_compile_options(parking_refbfs PRIVATE -O2)
    add_dependencies(bench_parking_solver parking_refbfs)
    target_compile_definitions(bench_parking_solver PRIVATE
        LOTRIX_REFBFS_PATH="$<TARGET_FILE:parking_refbfs>")
endif()
