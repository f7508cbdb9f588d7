/*
 * Checks the layers of a save file one by one, then together: the envelope that frames a string,
 * Base64, DEFLATE compression, and the codec that combines them. Output of the game's writers goes
 * through the game's own readers and, in the round trips, through TestSaveDecoder too. A read has
 * three outcomes: text, no text with an empty error, or no text with a message. Much of the file
 * pins down which input leads to which, because a file that holds nothing must stay distinct from
 * a damaged one.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "IndependentSaveDecoder.h"
#include "persistence/Cipher/Base64.h"
#include "persistence/Cipher/DeflateCompression.h"
#include "persistence/SaveFileCodec.h"
#include "persistence/SaveFileEnvelope.h"

namespace {

using MyManager::GameCore::SaveFileCodec;
using MyManager::GameCore::SaveFileEnvelope;
using MyManager::Utilities::Cipher::Base64;
using MyManager::Utilities::Cipher::DeflateCompression;

// Built byte by byte because a plain string literal turned into a std::string would stop at its
// first zero, and these streams are full of zeros.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The 17 bytes that open a stream. The four from offset 1 hold the root's id, 1, lowest byte
// first, and the root string's own record repeats that id.
const std::string kHeader = Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});

TEST(SaveFileEnvelopeTest, WritesTheSingleStringStreamByteForByte) {
    // After the header, 6 marks a string, the next four bytes are its id, 2 is the length, and 11
    // ends the message.
    EXPECT_EQ(SaveFileEnvelope::Write("Hi"), kHeader + Bytes({6, 1, 0, 0, 0, 2, 'H', 'i', 11}));
}

TEST(SaveFileEnvelopeTest, LengthPrefixGrowsSevenBitsAtATime) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // The lengths lie around the points where the prefix gains a byte. 16383 fills two groups of
    // seven bits, FF 7F, while 16384 is 2^14 and needs a third group.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {16383, Bytes({0xFF, 0x7F})},
        {16384, Bytes({0x80, 0x80, 0x01})},
        {2097152, Bytes({0x80, 0x80, 0x80, 0x01})},
    };
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        const auto stream = SaveFileEnvelope::Write(text);
        // Offset 22 is the 17 header bytes, the tag 6 and the four-byte id. The 1 added in the
        // size check below is the closing 11.
        EXPECT_EQ(stream.substr(22, prefix.size()), prefix) << length;
        EXPECT_EQ(stream.size(), 22 + prefix.size() + length + 1);
        EXPECT_EQ(TestSaveDecoder::RootString(stream), text) << length;
        std::string error;
        EXPECT_EQ(SaveFileEnvelope::Read(stream, error), text) << error;
    }
}

TEST(SaveFileEnvelopeTest, ReadsSoundStreamsWithLibrariesAndOtherStringsBeforeTheRoot) {
    const std::string library = Bytes({12, 2, 0, 0, 0, 3, 'L', 'i', 'b'});
    // This string has the id 9, not the root's 1, so the reader has to walk past it and go on
    // looking.
    const std::string other = Bytes({6, 9, 0, 0, 0, 1, '?'});
    const std::string root = Bytes({6, 1, 0, 0, 0, 3, '{', '}', ' ', 11});
    std::string error;
    EXPECT_EQ(SaveFileEnvelope::Read(kHeader + library + other + root, error), "{} ");
    EXPECT_EQ(error, "");
    // Bytes after the end of the message are not part of it.
    EXPECT_EQ(SaveFileEnvelope::Read(SaveFileEnvelope::Write("ok") + "junk", error), "ok");
}

TEST(SaveFileEnvelopeTest, ARootThatIsNotAStringHoldsNoText) {
    for (const int type : {1, 5, 7, 9, 10, 11, 15, 16, 17, 21, 22}) {
        // Filled with old text to show that Read clears it. The empty error is what tells a caller
        // that the stream is sound but holds no text.
        std::string error = "stale";
        EXPECT_EQ(SaveFileEnvelope::Read(kHeader + Bytes({type, 1, 0, 0, 0}), error), std::nullopt);
        EXPECT_EQ(error, "") << type;
    }
}

TEST(SaveFileEnvelopeTest, MalformedStreamsAreErrorsNotCrashes) {
    const std::string good = SaveFileEnvelope::Write("{\"_coin\":1}");
    // Among these are a wrong first byte, a changed four-byte field at offset 9, a stray tag 19
    // and a second header. The length FF FF FF FF 0F comes to 2^32 - 1, which fits in 32 bits
    // unsigned but not signed.
    std::vector<std::string> bad = {
        "",
        "{\"_coin\":1}",
        Bytes({1}) + good.substr(1),
        kHeader.substr(0, 9) + Bytes({2, 0, 0, 0}) + kHeader.substr(13) + good.substr(17),
        kHeader + Bytes({19}),
        kHeader + Bytes({0}) + kHeader.substr(1),
        kHeader + Bytes({6, 1, 0, 0, 0, 5, 'a', 'b'}),                      // length past the end
        kHeader + Bytes({6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 1}),  // six-byte length
        kHeader + Bytes({6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),     // over 2^31 - 1
        kHeader + Bytes({6, 1, 0, 0, 0, 1, 'a', 12}),                       // no message end
        kHeader + Bytes({12, 2, 0, 0, 0, 0x85}),
    };
    // Each shorter prefix has to fail as well, from the empty string up to the stream that lacks
    // just its closing 11.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        bad.push_back(good.substr(0, cut));
    }
    for (const auto& stream : bad) {
        std::string error;
        EXPECT_EQ(SaveFileEnvelope::Read(stream, error), std::nullopt);
        EXPECT_NE(error, "") << testing::PrintToString(stream);
    }
}

TEST(Base64Test, StandardVectorsBothWays) {
    // The lengths run through the three padding cases. FF FE splits into 63, 63 and 56, which
    // brings in '/', the last character of the alphabet.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        std::string error;
        EXPECT_EQ(Base64::Decode(text, error), bytes) << text;
        EXPECT_EQ(TestSaveDecoder::FromBase64(text), bytes);
    }
    std::string error;
    // The game's decoder skips spaces and line breaks. TestSaveDecoder refuses them, so it is not
    // asked here.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy ", error), "foobar");
    // Padding that is short, long, misplaced or followed by more data, a foreign character, and a
    // length that four does not divide.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zg", "=Zg=", "Zm9=v", "Zg==="}) {
        EXPECT_EQ(Base64::Decode(text, error), std::nullopt) << text;
    }
}

TEST(DeflateCompressionTest, RoundTripsAnyTextAndTheIndependentDecoderAgrees) {
    std::mt19937 random(3);
    std::string noise(5000, '\0');
    for (auto& c : noise) {
        c = static_cast<char>(random());
    }
    // The run of one letter and the random noise are opposite extremes: the first shrinks to
    // almost nothing, the second hardly at all.
    const std::string texts[] = {
        "a",
        R"({"_profileData":{"_name":"Người chơi 🚗 — ünïcödé"}})",
        std::string(1 << 20, 'z'),
        noise,
    };
    for (const auto& text : texts) {
        const auto compressed = DeflateCompression::Compress(text);
        // The output is one unbroken line of padded Base64, the form that TestSaveDecoder insists
        // on.
        EXPECT_EQ(compressed.size() % 4, 0u);
        EXPECT_EQ(compressed.find_first_of("\r\n"), std::string::npos);
        const auto deflated = TestSaveDecoder::FromBase64(compressed);
        ASSERT_TRUE(deflated);
        // Inflate takes bare DEFLATE data, so a match here also rules out a zlib or gzip wrapper
        // around it.
        EXPECT_EQ(TestSaveDecoder::Inflate(*deflated), text);
        std::string error;
        EXPECT_EQ(DeflateCompression::Decompress(compressed, error), text) << error;
    }
    std::string error;
    // Empty text is a case of its own and becomes an empty string, not a deflated empty block.
    EXPECT_EQ(DeflateCompression::Compress(""), "");
    EXPECT_EQ(DeflateCompression::Decompress("", error), "");
}

TEST(DeflateCompressionTest, DamagedDataIsAnErrorAndNoPartialTextComesBack) {
    const auto good = DeflateCompression::Compress(std::string(10000, 'q') + "end");
    // The stored block claims a length of 5, whose check field should be the complement 0xFFFA but
    // is 0. Its size is passed explicitly because the bytes include zeros.
    std::vector<std::string> bad = {
        "not base64!",
        "////",                                                  // reserved block type
        Base64::Encode(std::string("\x01\x05\x00\x00\x00", 5)),  // stored block, bad length check
        Base64::Encode(good.substr(0, 8)),
    };
    // Cutting in steps of four leaves valid Base64, so these faults come to light while inflating
    // and not while decoding the text.
    for (std::size_t keep = 4; keep + 4 < good.size(); keep += 4) {
        bad.push_back(good.substr(0, keep));
    }
    for (const auto& text : bad) {
        std::string error;
        EXPECT_EQ(DeflateCompression::Decompress(text, error), std::nullopt) << text;
        EXPECT_NE(error, "");
    }
}

TEST(DeflateCompressionTest, RefusesToInflatePastTheCap) {
    // One byte over the limit has to fail, and a text of exactly the limit, further down, has to
    // pass.
    const std::string huge(DeflateCompression::MaxDecompressedSize + 1, '\0');
    const auto bomb = DeflateCompression::Compress(huge);
    // DEFLATE can shrink repeated bytes about a thousandfold, so a small input says little about
    // the size of its output. The limit must therefore apply to what comes out.
    EXPECT_LT(bomb.size(), 200000u);
    std::string error;
    EXPECT_EQ(DeflateCompression::Decompress(bomb, error), std::nullopt);
    EXPECT_NE(error.find("64 MiB"), std::string::npos) << error;
    const std::string justFits(DeflateCompression::MaxDecompressedSize, '\0');
    // Comparing sizes keeps a failing run from printing the whole text, and value_or turns a
    // refusal into size 0.
    EXPECT_EQ(DeflateCompression::Decompress(DeflateCompression::Compress(justFits), error)
                  .value_or("")
                  .size(),
              justFits.size());
}

TEST(SaveFileCodecTest, CoreFilesAreCompressedAndOtherFilesPlain) {
    const std::string json = R"({"_version":1,"_name":"Ánh"})";
    // The same JSON is written both ways. The payload kind is passed again when reading, so a
    // caller has to know which kind a file is.
    const auto core = SaveFileCodec::Write(json, SaveFileCodec::Payload::CompressedText);
    const auto settings = SaveFileCodec::Write(json, SaveFileCodec::Payload::PlainText);
    EXPECT_EQ(TestSaveDecoder::FileText(core, true), json);
    EXPECT_EQ(TestSaveDecoder::FileText(settings, false), json);
    std::string error;
    EXPECT_EQ(SaveFileCodec::Read(core, SaveFileCodec::Payload::CompressedText, error), json);
    EXPECT_EQ(SaveFileCodec::Read(settings, SaveFileCodec::Payload::PlainText, error), json);
    // Plain JSON where the core file wants compressed text is unreadable, and says so.
    EXPECT_EQ(SaveFileCodec::Read(settings, SaveFileCodec::Payload::CompressedText, error),
              std::nullopt);
    // The opening brace is outside the Base64 alphabet, so plain JSON cannot pass for compressed
    // text.
    EXPECT_NE(error, "");
}

TEST(SaveFileCodecTest, AnEmptyOrNonStringRootHoldsNoTextWithoutAnError) {
    for (const auto payload :
         {SaveFileCodec::Payload::PlainText, SaveFileCodec::Payload::CompressedText}) {
        std::string error;
        // An empty string counts as no text here for both kinds, unlike in SaveFileEnvelope::Read,
        // which returns it as an empty text.
        EXPECT_EQ(SaveFileCodec::Read(SaveFileEnvelope::Write(""), payload, error), std::nullopt);
        EXPECT_EQ(error, "");
        // Tag 10 stands where the root string would be, with the closing 11 right behind it.
        EXPECT_EQ(SaveFileCodec::Read(kHeader + Bytes({10, 11}), payload, error), std::nullopt);
        EXPECT_EQ(error, "");
    }
    // Base64 of the deflated empty text.
    std::string error;
    // "AwA=" decodes to the bytes 03 00, a final block that holds nothing but its end code. It
    // inflates without fault to empty text, which the codec again reports as no text.
    EXPECT_EQ(SaveFileCodec::Read(SaveFileEnvelope::Write("AwA="),
                                  SaveFileCodec::Payload::CompressedText, error),
              std::nullopt);
    EXPECT_EQ(error, "");
}

}  // namespace
