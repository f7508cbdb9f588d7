# The save-codec fuzz run feeds over a million damaged files through the codec. Unoptimised, the
# JSON library alone would take minutes under the sanitizers, so this program builds its own
# optimised copy of the codec and record sources (still with the sanitizers when they are on) and
# links those instead of the game library.
set(LOTRIX_FUZZED_SOURCES
    "${CMAKE_SOURCE_DIR}/src/platform/engine/Json.cpp"
    "${CMAKE_SOURCE_DIR}/src/persistence/SaveFileEnvelope.cpp"
    "${CMAKE_SOURCE_DIR}/src/persistence/SaveFileCodec.cpp"
    "${CMAKE_SOURCE_DIR}/src/persistence/Cipher/Base64.cpp"
    "${CMAKE_SOURCE_DIR}/src/persistence/Cipher/DeflateCompression.cpp"
    "${CMAKE_SOURCE_DIR}/src/core/Utilities/SafeValue/SafeValueKey.cpp"
    "${CMAKE_SOURCE_DIR}/src/core/Utilities/SafeValue/SafeInt.cpp"
    "${CMAKE_SOURCE_DIR}/src/core/Utilities/SafeValue/SafeFloat.cpp"
    "${CMAKE_SOURCE_DIR}/src/core/Utilities/SafeValue/SafeBool.cpp")
# The level-file run: the level format, the board rules and the solver.
file(GLOB LOTRIX_RULES_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/rules/*/*.cpp")
set(LOTRIX_LEVEL_FUZZED_SOURCES
    "${CMAKE_SOURCE_DIR}/src/levels/parking/LevelFile.cpp"
    "${CMAKE_SOURCE_DIR}/src/platform/engine/SafeFile.cpp"
    ${LOTRIX_RULES_SOURCES})

if(TARGET test_fuzz)
    target_sources(test_fuzz PRIVATE ${LOTRIX_FUZZED_SOURCES} ${LOTRIX_LEVEL_FUZZED_SOURCES})
    target_compile_options(test_fuzz PRIVATE -O2)
    target_include_directories(test_fuzz PRIVATE "${CMAKE_SOURCE_DIR}/src")
    set_property(TARGET test_fuzz PROPERTY LINK_LIBRARIES GTest::gtest GTest::gtest_main
                 nlohmann_json::nlohmann_json ZLIB::ZLIB Threads::Threads)
endif()

# libFuzzer entry points over the same code, for long runs by hand:
#   build/fuzz/tests/save_codec_fuzzer -max_total_time=600 -max_len=4096
#   build/fuzz/tests/level_file_fuzzer build/fuzz/level-corpus assets/Gameplay/Lotrix/Levels
#       -max_total_time=600 -max_len=8192   (new inputs go to the first, writable folder)
# libFuzzer comes with clang only.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(save_codec_fuzzer
        "${CMAKE_CURRENT_LIST_DIR}/libfuzzer/SaveCodecFuzzer.cc"
        "${CMAKE_CURRENT_LIST_DIR}/SaveCodecFuzzInput.cpp"
        ${LOTRIX_FUZZED_SOURCES})
    target_include_directories(save_codec_fuzzer PRIVATE "${CMAKE_SOURCE_DIR}/src"
                               "${CMAKE_CURRENT_LIST_DIR}")
    target_compile_options(save_codec_fuzzer PRIVATE ${LOTRIX_WARNINGS} -O1 -g
                           -fsanitize=fuzzer,address,undefined)
    target_link_options(save_codec_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(save_codec_fuzzer PRIVATE nlohmann_json::nlohmann_json ZLIB::ZLIB
                          Threads::Threads)
    add_executable(level_file_fuzzer
        "${CMAKE_CURRENT_LIST_DIR}/libfuzzer/LevelFileFuzzer.cc"
        "${CMAKE_CURRENT_LIST_DIR}/LevelFileFuzzInput.cpp"
        ${LOTRIX_LEVEL_FUZZED_SOURCES})
    target_include_directories(level_file_fuzzer PRIVATE "${CMAKE_SOURCE_DIR}/src"
                               "${CMAKE_CURRENT_LIST_DIR}")
    target_compile_options(level_file_fuzzer PRIVATE ${LOTRIX_WARNINGS} -O1 -g
                           -fsanitize=fuzzer,address,undefined)
    target_link_options(level_file_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(level_file_fuzzer PRIVATE nlohmann_json::nlohmann_json)
endif()
