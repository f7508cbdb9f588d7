#pragma once

#include <deque>
#include <string>

namespace Sdk {

// How the next purchase ends when a script decides it instead of the player's press.
enum class StoreOutcome {
    Buy,      // bought at once
    Cancel,   // the player cancelled (UserCancelled)
    Fail,     // the payment was declined (PaymentDeclined)
    Pending,  // waits for approval; completes `pendingSeconds` later
    Owned,    // the account owns it already (DuplicateTransaction, with its receipt)
};

// How the store stand-in behaves on this desktop. The values below are the defaults;
// "store.json" in the data folder may replace any of them (unknown keys and values of the
// wrong kind are logged and ignored). Durations are real seconds.
struct StoreSettings {
    // The store is ready this long after it is started...
    double initSeconds = 0.5;
    // ...or never (every purchase fails with PurchasingUnavailable).
    bool unavailable = false;
    // A pending purchase is approved this long after it was made.
    double pendingSeconds = 5.0;
    // Outcomes for the next purchases, used up one purchase at a time and answered without
    // the purchase dialog ("buy", "cancel", "fail", "pending", "owned"). Empty: the dialog
    // asks the player.
    std::deque<StoreOutcome> outcomes;

    static constexpr const char* kFileName = "store.json";

    // Read from the data folder's file (missing file: the defaults).
    static StoreSettings Read();
    static const char* NameOf(StoreOutcome outcome);
};

}  // namespace Sdk
