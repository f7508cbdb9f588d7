/*
 * Feeds arbitrary bytes to the save reader and checks that its answers agree with each other.
 * RunOne opens the envelope, then asks the codec for the text under both payload kinds, and passes
 * any text it gets to ReadRecord, which reads it into a sample record and checks a round trip.
 * Refused input is a normal result and is only counted; false means a contradiction. Seeds
 * supplies the starting inputs, written by the same codec or pieced together from bytes.
 */
#include "SaveCodecFuzzInput.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Utilities/SafeValue/SafeBool.h"
#include "core/Utilities/SafeValue/SafeFloat.h"
#include "core/Utilities/SafeValue/SafeInt.h"
#include "core/Utilities/SafeValue/SafeValueKey.h"
#include "persistence/SaveFileCodec.h"
#include "persistence/SaveFileEnvelope.h"
#include "platform/engine/Json.h"

namespace SaveCodecFuzz {
namespace {

using MyManager::GameCore::SaveFileCodec;
using MyManager::GameCore::SaveFileEnvelope;
using namespace MyManager::Utilities::SafeValue;

struct LevelRecord {
    std::int32_t _level = 0;
    std::vector<std::int32_t> _moves;
    LOTRIX_RECORD_FIELDS(_level, _moves)
};

// Mixes plain numbers, text, safe values, a list, a map, a pointer and an optional, so that one
// record exercises many kinds of field. A new member must also be named in the macro to take part.
struct SampleRecord {
    std::int32_t _version = 1;
    std::string _name;
    float _volume = 1;
    std::int64_t _ticks = 0;
    SafeInt _coin;
    SafeFloat _rate;
    SafeBool _isRemoveAds;
    std::vector<LevelRecord> _levels;
    std::map<std::string, std::int32_t> _counters;
    std::shared_ptr<LevelRecord> _current;
    std::optional<LevelRecord> _pending;
    LOTRIX_RECORD_FIELDS(_version, _name, _volume, _ticks, _coin, _rate, _isRemoveAds, _levels,
                         _counters, _current, _pending)
};

bool ReadRecord(const std::string& json, Outcomes& counts) {
    SampleRecord record;
    // FromText gives a result that tests true on failure. Refusing damaged JSON is allowed, so
    // this counts as a pass, whereas the same result for our own text further down is a failure.
    if (Engine::Json::FromText(json, record)) {
        return true;
    }
    ++counts.records;
    // Whatever was read must write out and read back to the same text.
    const auto text = Engine::Json::ToText(record);
    SampleRecord again;
    if (Engine::Json::FromText(text, again)) {
        return false;
    }
    // The two written texts are compared, not the input, which may differ in spacing or lack
    // fields and still be read.
    return Engine::Json::ToText(again) == text;
}

}  // namespace

bool RunOne(const std::uint8_t* data, std::size_t size, Outcomes* outcomes) {
    Outcomes ignored;
    auto& counts = outcomes ? *outcomes : ignored;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto root = SaveFileEnvelope::Read(bytes, error);
    // Success must come without an error, and the text lies inside the input, so it cannot be
    // longer.
    if (root && (!error.empty() || root->size() > size)) {
        return false;
    }
    if (!root) {
        // No root and no error means the bytes hold no text; an error means the stream broke.
        ++(error.empty() ? counts.noText : counts.streamErrors);
    }
    for (const auto payload :
         {SaveFileCodec::Payload::PlainText, SaveFileCodec::Payload::CompressedText}) {
        std::string readError;
        const auto json = SaveFileCodec::Read(bytes, payload, readError);
        if (json && !readError.empty()) {
            return false;
        }
        // The envelope opened but the codec failed, so the fault lies in the payload.
        if (root && !json && !readError.empty()) {
            ++counts.compressedErrors;
        }
        if (json && !ReadRecord(*json, counts)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> Seeds() {
    // Fixed keys for the safe values below, set up before the record so that the seeds do not vary
    // between runs.
    ScopedKeySource keys(SafeValueKey::Seeded(11));
    SampleRecord record;
    record._name = "Người chơi 🚗";
    record._volume = 0.35f;
    record._ticks = 638400000000000000;
    record._coin = 1250;
    record._rate = 0.5f;
    record._isRemoveAds = true;
    record._levels = {{1, {3, -1, 2}}, {2, {}}};
    // _pending stays empty while _current is set, so both an absent and a present nested record
    // get written.
    record._counters = {{"hint", 2}};
    record._current = std::make_shared<LevelRecord>(LevelRecord{7, {1}});
    const auto json = Engine::Json::ToText(record);

    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const std::string header("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00",
                             17);
    const std::string library("\x0c\x02\x00\x00\x00\x03Lib", 9);
    const std::string plain = SaveFileCodec::Write(json, SaveFileCodec::Payload::PlainText);
    // The fourth seed replaces the first 17 bytes of plain, the length of header, with header and
    // library. The fifth stops six bytes after the header, and the last wraps an empty text.
    return {
        plain,
        SaveFileCodec::Write(json, SaveFileCodec::Payload::CompressedText),
        SaveFileCodec::Write(std::string(300, 'a'), SaveFileCodec::Payload::CompressedText),
        header + library + plain.substr(17),
        header + std::string("\x05\x01\x00\x00\x00\x0b", 6),
        SaveFileEnvelope::Write(""),
    };
}

}  // namespace SaveCodecFuzz
