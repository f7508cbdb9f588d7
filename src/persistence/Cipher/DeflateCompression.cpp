/*
 * Packs text by deflating it in one call and encoding the result as Base64; unpacking reverses the
 * two steps but inflates in chunks, since the final size is not known beforehand. Both directions
 * must use the same raw window setting, or the inflater would expect a header that was never
 * written. Compressing reports failure by exception, decompressing by an empty result with an
 * error text.
 */
#include "persistence/Cipher/DeflateCompression.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "persistence/Cipher/Base64.h"

namespace MyManager::Utilities::Cipher {
namespace {

// Negative window bits select raw DEFLATE in zlib: no header, no checksum.
constexpr int kRawDeflateWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 64 * 1024;

// zlib's input pointer is not const by default, but the input is only read, so casting const away
// changes nothing.
Bytef* In(std::string_view bytes) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string DeflateCompression::Compress(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // zlib counts its buffers in uInt; stopping at half its range leaves room for the output
    // bound, which can exceed the input size.
    if (text.size() > std::numeric_limits<uInt>::max() / 2) {
        throw std::length_error("text too long to compress");
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateWindowBits,
                     kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    std::string deflated(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = In(text);
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    // deflateBound leaves room for the whole stream, so one call finishes it.
    const int status = deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case; only the bytes really written may go on to Base64.
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::bad_alloc();
    }
    return Base64::Encode(deflated);
}

std::optional<std::string> DeflateCompression::Decompress(std::string_view text,
                                                          std::string& error) {
    if (text.empty()) {
        return std::string();
    }
    auto deflated = Base64::Decode(text, error);
    if (!deflated) {
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK) {
        error = "the inflater could not start";
        return std::nullopt;
    }
    stream.next_in = In(*deflated);
    stream.avail_in = static_cast<uInt>(deflated->size());
    std::string inflated;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (inflated.size() >= MaxDecompressedSize) {
            error = "the compressed text inflates past " +
                    std::to_string(MaxDecompressedSize >> 20) + " MiB";
            break;
        }
        const auto before = inflated.size();
        // Grows by one chunk, but never past the limit, so the buffer itself stays within
        // MaxDecompressedSize.
        inflated.resize(before + std::min(kChunk, MaxDecompressedSize - before));
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data() + before);
        stream.avail_out = static_cast<uInt>(inflated.size() - before);
        status = inflate(&stream, Z_NO_FLUSH);
        // Drops the unfilled tail, so that the size is again the count of real bytes and the next
        // chunk continues right behind them.
        inflated.resize(inflated.size() - stream.avail_out);
        // No progress with no input left means the stream was cut off; without this exit the loop
        // would repeat forever.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            error = "the compressed data ends early";
            break;
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            error = std::string("the compressed data is damaged: ") +
                    (stream.msg ? stream.msg : "inflate failed");
            break;
        }
    }
    // Failures break out of the loop instead of returning, so the inflater's memory is released
    // here on those paths too.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return inflated;
}

}  // namespace MyManager::Utilities::Cipher
