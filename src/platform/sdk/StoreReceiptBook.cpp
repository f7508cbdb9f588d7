/*
 * Keeps signed purchase receipts in memory and mirrors them to a JSON file. The constructor loads
 * the key before the receipts, because each stored entry is checked by signing its fields again
 * under that key. Add and Finish change the list in memory, sign the receipt concerned and have
 * Save rewrite the whole file. Save writes only when keyKept_ says that the key itself is on disk,
 * since a signature made with a key that ends with this run could not be checked later.
 */
#include "platform/sdk/StoreReceiptBook.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>

#include "platform/engine/AsideFiles.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"

namespace Sdk {
namespace {

// In the key file this becomes 64 hex digits and a line end.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kAsideCopies = 3;
constexpr std::size_t kReadLimit = 4 * 1024 * 1024;

// Writes the high half of each byte first, in lower case: 0x4F becomes "4f". Verify compares
// signatures as text, so changing the case of the digits would make every stored receipt fail.
std::string ToHex(const unsigned char* bytes, std::size_t size) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

// Reverses ToHex and also takes upper case: "4F" gives 4 * 16 + 15 = 79. An odd length or any
// other character gives no result, but empty text gives an empty string, so the caller has to
// check the length.
std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The signed text: every field, each with its length, so that no two receipts sign alike.
std::string SignedText(const StoreReceipt& receipt) {
    std::string text = "lotrix-receipt-1";
    for (const std::string* field :
         {&receipt.productId, &receipt.transactionId, &receipt.purchasedAt}) {
        // "CoinPack1" adds "|9:CoinPack1". The lengths fix where a field ends: "ab" and "c" give
        // "|2:ab|1:c", while "a" and "bc" give "|1:a|2:bc". Any change to this layout makes the
        // signatures already on disk invalid.
        text += '|' + std::to_string(field->size()) + ':' + *field;
    }
    text += receipt.finished ? "|finished" : "|open";
    return text;
}

Engine::Json::Value ToJson(const StoreReceipt& receipt) {
    Engine::Json::Value json = Engine::Json::Value::object();
    json["productId"] = receipt.productId;
    json["transactionId"] = receipt.transactionId;
    json["purchasedAt"] = receipt.purchasedAt;
    json["finished"] = receipt.finished;
    json["signature"] = receipt.signature;
    return json;
}

// All five fields must be there with the right type, or the whole entry is turned down, so Verify
// is not given a half-filled receipt. Additional keys are ignored, and Save does not write them
// back.
std::optional<StoreReceipt> FromJson(const Engine::Json::Value& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    StoreReceipt receipt;
    const auto text = [&json](const char* key, std::string& field) {
        if (!json.contains(key) || !json.at(key).is_string()) {
            return false;
        }
        field = json.at(key).get<std::string>();
        return true;
    };
    if (!text("productId", receipt.productId) || !text("transactionId", receipt.transactionId) ||
        !text("purchasedAt", receipt.purchasedAt) || !text("signature", receipt.signature) ||
        !json.contains("finished") || !json.at("finished").is_boolean()) {
        return std::nullopt;
    }
    receipt.finished = json.at("finished").get<bool>();
    return receipt;
}

// Reports its result only to the log, so callers carry on in the same way whether or not the file
// could be moved.
void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::string error;
    if (auto aside = Engine::AsideFiles::SetAside(file, kAsideCopies, error)) {
        Engine::Debug::LogWarning("Store: " + file.string() + " " + why + "; kept as " +
                                  aside->string() + " and started again");
    } else {
        Engine::Debug::LogError("Store: " + file.string() + " " + why +
                                " and could not be moved aside (" + error + ")");
    }
}

}  // namespace

StoreReceiptBook::StoreReceiptBook(std::filesystem::path folder) : folder_(std::move(folder)) {
    LoadKey();
    LoadReceipts();
}

// A well-formed key file is used as it is. A missing one leads to a new key, and so does one with
// the wrong content, after it has been set aside. A file that exists but cannot be read is left in
// place, and the key made instead lives for this run only.
void StoreReceiptBook::LoadKey() {
    const std::filesystem::path path = KeyFile();
    Engine::FileRead read = Engine::ReadRegularFile(path, 1024);
    if (read.status == Engine::ReadStatus::Read) {
        std::string text = read.bytes;
        // The key is written with a line end. Left in, it would make 65 characters, an odd length
        // that FromHex turns down.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
            text.pop_back();
        }
        // The size test is needed because FromHex accepts any even number of digits, none
        // included.
        if (auto bytes = FromHex(text); bytes && bytes->size() == kKeyBytes) {
            key_ = *bytes;
            keyKept_ = true;
            // Only the player may read the key; a copy made readable by others is closed again.
            std::error_code ec;
            const auto perms = std::filesystem::status(path, ec).permissions();
            using std::filesystem::perms;
            if (!ec && (perms & (perms::group_all | perms::others_all)) != perms::none) {
                std::filesystem::permissions(path, perms::owner_read | perms::owner_write, ec);
                Engine::Debug::LogWarning("Store: " + path.string() +
                                          " was readable by others; now the player's alone");
            }
            return;
        }
        // Receipts signed with the old key will be refused, but the file is kept for a person
        // to look at.
        SetAside(path, "is not a store key");
    } else if (read.status != Engine::ReadStatus::Missing) {
        Engine::Debug::LogError("Store: " + path.string() + " cannot be read (" + read.error +
                                "); purchases are kept for this run only");
        std::array<unsigned char, kKeyBytes> fresh{};
        RAND_bytes(fresh.data(), static_cast<int>(fresh.size()));
        key_.assign(reinterpret_cast<const char*>(fresh.data()), fresh.size());
        return;
    }
    std::array<unsigned char, kKeyBytes> fresh{};
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
        Engine::Debug::LogError("Store: no random bytes for this installation's key");
        // key_ stays empty here, so Sign returns an empty string and Verify refuses every receipt.
        return;
    }
    key_.assign(reinterpret_cast<const char*>(fresh.data()), fresh.size());
    if (auto error =
            Engine::WriteFileAtomically(path, ToHex(fresh.data(), fresh.size()) + "\n", 0600)) {
        Engine::Debug::LogError("Store: the installation's key could not be kept (" + *error +
                                "); purchases are kept for this run only");
        return;
    }
    // Set only after the write succeeded; from here on Save may write receipts.
    keyKept_ = true;
}

void StoreReceiptBook::LoadReceipts() {
    const std::filesystem::path path = ReceiptsFile();
    Engine::FileRead read = Engine::ReadRegularFile(path, kReadLimit);
    if (read.status == Engine::ReadStatus::Missing) {
        // Normal before the first purchase: the list just stays empty.
        return;
    }
    if (read.status != Engine::ReadStatus::Read) {
        SetAside(path, "cannot be read (" + read.error + ")");
        return;
    }
    std::string error;
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(read.bytes, error);
    if (!json || !json->is_object() || !json->contains("receipts") ||
        !json->at("receipts").is_array()) {
        SetAside(path, "holds no receipts" + (error.empty() ? std::string{} : " (" + error + ")"));
        return;
    }
    // Counted from 1 for the log, since a malformed entry may have no transaction id to name it
    // by.
    int position = 0;
    int refused = 0;
    for (const Engine::Json::Value& entry : json->at("receipts")) {
        ++position;
        std::optional<StoreReceipt> receipt = FromJson(entry);
        if (!receipt) {
            Engine::Debug::LogWarning("Store: receipt " + std::to_string(position) + " in " +
                                      path.string() + " is malformed and is ignored");
            ++refused;
            continue;
        }
        if (!Verify(*receipt)) {
            Engine::Debug::LogWarning("Store: receipt " + receipt->transactionId + " for \"" +
                                      receipt->productId +
                                      "\" refused: its signature does not match (the file was "
                                      "edited); it is ignored");
            ++refused;
            continue;
        }
        // File order is kept, and Latest relies on it.
        receipts_.push_back(std::move(*receipt));
    }
    if (refused > 0) {
        // The file as it was stays beside the new one, which holds only the receipts that
        // passed, so the refused ones are not read (and refused) again at every start.
        SetAside(path, "held " + std::to_string(refused) + " refused receipt(s)");
        (void)Save();
    }
}

// The signature field is not part of the signed text, so it does not matter what it holds when
// this is called. SHA-256 gives 32 bytes, so the result has 64 hex digits, or none without a key.
std::string StoreReceiptBook::Sign(const StoreReceipt& receipt) const {
    if (key_.empty()) {
        return {};
    }
    const std::string text = SignedText(receipt);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return ToHex(digest, length);
}

// Without the test for an empty result, a missing key would let a receipt with an empty signature
// pass. The sizes must match before CRYPTO_memcmp, which reads the same number of bytes from both
// sides and takes equally long wherever they differ.
bool StoreReceiptBook::Verify(const StoreReceipt& receipt) const {
    const std::string expected = Sign(receipt);
    return !expected.empty() && expected.size() == receipt.signature.size() &&
           CRYPTO_memcmp(expected.data(), receipt.signature.data(), expected.size()) == 0;
}

std::optional<StoreReceipt> StoreReceiptBook::Latest(std::string_view productId) const {
    // New receipts are appended, so the search runs from the back: with a product bought first and
    // third, the third receipt is returned.
    for (auto it = receipts_.rbegin(); it != receipts_.rend(); ++it) {
        if (it->productId == productId) {
            return *it;
        }
    }
    return std::nullopt;
}

// Returns a copy, so a later Finish does not show in a receipt fetched earlier.
std::optional<StoreReceipt> StoreReceiptBook::Find(std::string_view transactionId) const {
    for (const StoreReceipt& receipt : receipts_) {
        if (receipt.transactionId == transactionId) {
            return receipt;
        }
    }
    return std::nullopt;
}

// Replaces whatever signature the caller filled in. The transaction id is not compared with those
// already held, and Find and Finish stop at the first match, so the caller must bring a new id.
bool StoreReceiptBook::Add(StoreReceipt receipt) {
    receipt.signature = Sign(receipt);
    // Appended before saving, so the receipt stays usable in this run even if the write fails.
    receipts_.push_back(std::move(receipt));
    return Save();
}

bool StoreReceiptBook::Finish(std::string_view transactionId) {
    for (StoreReceipt& receipt : receipts_) {
        if (receipt.transactionId == transactionId) {
            if (receipt.finished) {
                // Calling Finish again is harmless: nothing is signed or written a second time.
                return true;
            }
            receipt.finished = true;
            // The finished state is part of the signed text ("|open" becomes "|finished"), so with
            // the old signature the receipt would be refused at the next start.
            receipt.signature = Sign(receipt);
            (void)Save();
            // True means that the id was found, not that the file was written. After a failed
            // write the receipt is still open on disk and comes back unfinished at the next start.
            return true;
        }
    }
    return false;
}

// Writes the full list each time, in purchase order. A failed write is logged here; the early
// return for a key that was not kept is silent, as LoadKey has already logged the reason.
bool StoreReceiptBook::Save() const {
    if (!keyKept_) {
        return false;  // receipts no later run could check would only be refused
    }
    Engine::Json::Value list = Engine::Json::Value::array();
    for (const StoreReceipt& receipt : receipts_) {
        list.push_back(ToJson(receipt));
    }
    Engine::Json::Value json = Engine::Json::Value::object();
    json["receipts"] = std::move(list);
    if (auto error = Engine::WriteFileAtomically(ReceiptsFile(), json.dump(2) + "\n", 0600)) {
        Engine::Debug::LogError("Store: the receipts could not be kept (" + *error + ")");
        return false;
    }
    return true;
}

}  // namespace Sdk
