// libFuzzer entry point: every input is a save file's bytes.
#include <cstdlib>

#include "SaveCodecFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!SaveCodecFuzz::RunOne(data, size)) {
        std::abort();
    }
    return 0;
}
