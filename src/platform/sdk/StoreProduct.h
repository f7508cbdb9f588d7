#pragma once

#include <optional>
#include <string>

namespace Sdk {

// How the store treats a product once bought: a consumable can be bought again and again, a
// non-consumable is owned for good, a subscription is owned while it runs.
enum class StoreProductType { Consumable, NonConsumable, Subscription };

// One entry of the store's catalogue, with the texts the store shows for it.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::string title;
    std::string description;
    std::string price;  // the display price, as the store writes it ("$2.99")
};

// Proof that a product was bought: kept by the store in the data folder and signed with this
// installation's key, so that a hand-edited receipt is refused. `finished` turns true once the
// game has said that it kept what it bought; until then the store delivers it again.
struct StoreReceipt {
    std::string productId;
    std::string transactionId;
    std::string purchasedAt;  // UTC, "2026-12-24T13:30:46Z"
    bool finished = false;
    std::string signature;  // HMAC-SHA256 of the fields above, in hex
};

// A product as a purchase answer or the product list carries it: its catalogue entry and the
// receipt the store keeps for it, if any.
struct StorePurchase {
    StoreProduct product;
    std::optional<StoreReceipt> receipt;

    bool hasReceipt() const { return receipt.has_value(); }
};

// Why a purchase did not go through, as the store names it.
enum class StoreFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* NameOf(StoreFailureReason reason);

}  // namespace Sdk
