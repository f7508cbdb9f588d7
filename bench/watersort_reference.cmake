# The studio's reference water-sort solver, built from the shared folder (never copied into the
# repository) exactly as it is measured: g++ -O2 -std=c++17, standard library only. The water-sort
# benchmark runs it as a child process on the same level set in the same run.
if(LOTRIX_SHARED_DIR AND EXISTS "${LOTRIX_SHARED_DIR}/bench/wsref.cpp" AND TARGET bench_watersort_solver)
    add_executable(watersort_wsref "${LOTRIX_SHARED_DIR}/bench/wsref.cpp")
    set_target_properties(watersort_wsref PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS OFF)
    target_compile_options(watersort_wsref PRIVATE -O2)
    add_dependencies(bench_watersort_solver watersort_wsref)
    target_compile_definitions(bench_watersort_solver PRIVATE
        LOTRIX_WSREF_PATH="$<TARGET_FILE:watersort_wsref>")
endif()
