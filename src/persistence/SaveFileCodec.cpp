/*
 * Turns a record's JSON text into the bytes of a save file and back. Writing compresses first, if
 * the payload asks for it, and then wraps; reading undoes this in reverse, so both sides need the
 * same Payload.
 */
#include "persistence/SaveFileCodec.h"

#include "persistence/Cipher/DeflateCompression.h"
#include "persistence/SaveFileEnvelope.h"

namespace MyManager::GameCore {

using MyManager::Utilities::Cipher::DeflateCompression;

std::string SaveFileCodec::EncodeCoreText(std::string_view json) {
    return DeflateCompression::Compress(json);
}

std::optional<std::string> SaveFileCodec::DecodeCoreText(std::string_view text,
                                                         std::string& error) {
    return DeflateCompression::Decompress(text, error);
}

std::string SaveFileCodec::Write(std::string_view json, Payload payload) {
    if (payload == Payload::CompressedText) {
        return SaveFileEnvelope::Write(EncodeCoreText(json));
    }
    return SaveFileEnvelope::Write(json);
}

std::optional<std::string> SaveFileCodec::Read(std::string_view bytes, Payload payload,
                                               std::string& error) {
    auto text = SaveFileEnvelope::Read(bytes, error);
    // A damaged envelope has set `error`, while a root without text leaves it empty. Both end
    // here, so empty text never reaches the decompressor.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    if (payload == Payload::CompressedText) {
        text = DecodeCoreText(*text, error);
    }
    if (text && text->empty()) {
        return std::nullopt;  // compressed empty text holds no record either
    }
    return text;
}

}  // namespace MyManager::GameCore
