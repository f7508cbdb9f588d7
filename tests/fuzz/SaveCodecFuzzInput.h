#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One save file's bytes fed through everything a data manager does with them: the stream
// envelope, the core text codec and the record reader. Shared by the randomised test and the
// libFuzzer entry point.
namespace SaveCodecFuzz {

// How far inputs got, so a run can show that the damage reached every layer.
struct Outcomes {
    long streamErrors = 0;      // the envelope was refused
    long noText = 0;            // a sound stream without a text root
    long compressedErrors = 0;  // a text root that is not compressed text
    long records = 0;           // text that read into a record
};

// Runs one input; returns false when the codec broke one of its own promises.
bool RunOne(const std::uint8_t* data, std::size_t size, Outcomes* outcomes = nullptr);

// Sound files to mutate: plain and compressed records, libraries before the root, other roots.
std::vector<std::string> Seeds();

}  // namespace SaveCodecFuzz
