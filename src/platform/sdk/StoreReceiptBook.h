#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/StoreProduct.h"

namespace Sdk {

// The store's receipts on this installation: "store_receipts.json" in the data folder, each
// receipt signed (HMAC-SHA256) with the installation's own key, "store.key", which is made at
// the first start and readable by the player alone. A receipt whose signature does not match
// (the file was edited by hand) is refused with a log line naming it and ignored; the others
// stay valid. A file that cannot be read as receipts at all is set aside and a new one started,
// so a purchase made now is still kept.
class StoreReceiptBook {
  public:
    static constexpr const char* kReceiptsFileName = "store_receipts.json";
    static constexpr const char* kKeyFileName = "store.key";

    // Reads the key (making one when there is none) and the receipts from `folder`.
    explicit StoreReceiptBook(std::filesystem::path folder);

    // The receipts that passed their signature check, in the order they were bought.
    const std::vector<StoreReceipt>& Receipts() const { return receipts_; }
    // The newest receipt of a product, if any.
    std::optional<StoreReceipt> Latest(std::string_view productId) const;
    std::optional<StoreReceipt> Find(std::string_view transactionId) const;

    // Signs and keeps a new receipt (written at once through the safe write); false when it
    // could not be written (logged), the receipt is then still valid for this run.
    bool Add(StoreReceipt receipt);
    // Marks a receipt finished (the game kept what it bought); false for an unknown id.
    bool Finish(std::string_view transactionId);

    // Whether a receipt's signature matches its fields under this installation's key.
    bool Verify(const StoreReceipt& receipt) const;
    std::string Sign(const StoreReceipt& receipt) const;

    std::filesystem::path ReceiptsFile() const { return folder_ / kReceiptsFileName; }
    std::filesystem::path KeyFile() const { return folder_ / kKeyFileName; }
    // False when no key could be read or kept: receipts are then kept for this run only.
    bool HasKey() const { return !key_.empty(); }

  private:
    void LoadKey();
    void LoadReceipts();
    bool Save() const;

    std::filesystem::path folder_;
    std::string key_;  // raw key bytes
    bool keyKept_ = false;
    std::vector<StoreReceipt> receipts_;
};

}  // namespace Sdk
