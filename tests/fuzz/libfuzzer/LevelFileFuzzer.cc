// libFuzzer entry point: every input is a level file's text.
#include <cstdlib>

#include "LevelFileFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!LevelFileFuzz::RunOne(data, size)) {
        std::abort();
    }
    return 0;
}
