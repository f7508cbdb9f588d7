#include "persistence/SaveFileEnvelope.h"

#include <cstdint>

namespace MyManager::GameCore {
namespace {

// Record types of the binary format that matter here.
enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    BinaryObjectString = 6,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleString = 17,  // the last of the object records
    MethodCall = 21,
    MethodReturn = 22,
};

void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>(bits >> shift & 0xFF);
    }
}

// Reads the stream front to back; every read checks the bytes left first.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool Byte(std::uint8_t& out) {
        if (at_ >= bytes_.size()) {
            return false;
        }
        out = static_cast<std::uint8_t>(bytes_[at_++]);
        return true;
    }

    bool Int32(std::int32_t& out) {
        if (bytes_.size() - at_ < 4) {
            return false;
        }
        std::uint32_t bits = 0;
        for (int index = 0; index < 4; ++index) {
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_++]))
                    << (8 * index);
        }
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    // A length-prefixed string: a 7-bit variable-length count of at most five bytes whose value
    // fits a non-negative int32, then that many bytes.
    bool String(std::string& out, std::string& error) {
        std::uint32_t length = 0;
        for (int index = 0;; ++index) {
            std::uint8_t part = 0;
            if (!Byte(part)) {
                error = "the stream ends inside a string length";
                return false;
            }
            if (index == 4 && part > 0x07) {
                error = "a string length runs past five bytes or over 2^31 - 1";
                return false;
            }
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * index);
            if ((part & 0x80) == 0) {
                break;
            }
        }
        if (length > bytes_.size() - at_) {
            error = "a string length runs past the end of the stream";
            return false;
        }
        out.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

bool IsKnownRecordType(std::uint8_t type) {
    return type <= ArraySingleString || type == MethodCall || type == MethodReturn;
}

}  // namespace

std::string SaveFileEnvelope::Write(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 32);
    out += static_cast<char>(SerializedStreamHeader);
    PutInt32(out, 1);   // root id
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
    out += static_cast<char>(BinaryObjectString);
    PutInt32(out, 1);  // object id of the root
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        const auto part = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        out += static_cast<char>(length ? part | 0x80 : part);
    } while (length);
    out += text;
    out += static_cast<char>(MessageEnd);
    return out;
}

std::optional<std::string> SaveFileEnvelope::Read(std::string_view bytes, std::string& error) {
    error.clear();
    Cursor cursor(bytes);
    std::uint8_t type = 0;
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!cursor.Byte(type) || type != SerializedStreamHeader) {
        error = "not a save stream: no stream header";
        return std::nullopt;
    }
    if (!cursor.Int32(rootId) || !cursor.Int32(headerId) || !cursor.Int32(major) ||
        !cursor.Int32(minor)) {
        error = "the stream ends inside its header";
        return std::nullopt;
    }
    if (major != 1 || minor != 0) {
        error = "unknown stream version " + std::to_string(major) + "." + std::to_string(minor);
        return std::nullopt;
    }
    // Library records may stand before the root object; strings that are not the root are
    // skipped. The first other record is the root, and only a string root holds text.
    for (;;) {
        if (!cursor.Byte(type)) {
            error = "the stream ends before its root object";
            return std::nullopt;
        }
        if (type == BinaryLibrary) {
            std::int32_t libraryId = 0;
            std::string name;
            if (!cursor.Int32(libraryId)) {
                error = "the stream ends inside a library record";
                return std::nullopt;
            }
            if (!cursor.String(name, error)) {
                return std::nullopt;
            }
            continue;
        }
        if (type == BinaryObjectString) {
            std::int32_t objectId = 0;
            std::string text;
            if (!cursor.Int32(objectId)) {
                error = "the stream ends inside a string record";
                return std::nullopt;
            }
            if (!cursor.String(text, error)) {
                return std::nullopt;
            }
            if (objectId != rootId) {
                continue;
            }
            if (!cursor.Byte(type) || type != MessageEnd) {
                error = "the root string is not followed by the end of the stream";
                return std::nullopt;
            }
            return text;
        }
        if (!IsKnownRecordType(type) || type == SerializedStreamHeader) {
            error = "unknown record type " + std::to_string(type) + " in the stream";
            return std::nullopt;
        }
        return std::nullopt;  // a sound stream whose root is not a string: no text
    }
}

}  // namespace MyManager::GameCore
