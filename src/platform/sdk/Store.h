#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/sdk/StoreProduct.h"
#include "platform/sdk/StoreSettings.h"

namespace Sdk {

class StoreDialog;

// Stand-in for the phone's store: the game's catalogue with display prices, a purchase dialog
// drawn by the game ("StoreDialog" with "BuyBt" and "CancelBt"), and receipts kept in the data
// folder, signed with this installation's key (StoreReceiptBook).
//
// A bought product is delivered through onPurchaseComplete and stays "open" until the game
// calls FinishTransaction (once it has kept what was bought); a purchase left open, because the
// game stopped in between or the store approved a pending one later, is delivered again at the
// next start without anyone pressing a button. Answers are raised on the main thread, from the
// frame loop. Outcomes can be scripted through "store.json" (StoreSettings) and by tests.
class Store {
  public:
    // Starts the store (again); it is ready `initSeconds` later, unless set unavailable.
    static void Initialize();
    static bool IsInitialized();

    // Every product of the catalogue with its newest kept receipt.
    static std::vector<StorePurchase> Products();
    static std::optional<StorePurchase> Product(const std::string& productId);

    // Asks to buy a product: the dialog opens (or the next scripted outcome answers); the
    // answer comes through the events below.
    static void Purchase(const std::string& productId);
    // The game has kept what this purchase gave: it is not delivered again.
    static void FinishTransaction(const std::string& transactionId);
    // Reads the kept receipts again (a restore on a new installation finds them).
    static void ReloadReceipts();

    static inline Engine::Event<> onInitialized;
    static inline Engine::Event<const StorePurchase&> onPurchaseComplete;
    static inline Engine::Event<const StorePurchase&, StoreFailureReason> onPurchaseFailed;

    // --- Tests ---------------------------------------------------------------------------
    static StoreDialog* ShownDialog();
    static std::filesystem::path ReceiptsFile();
    static std::filesystem::path KeyFile();
    // Replaces the settings (timings and scripted outcomes) until Reset.
    static void SetSettings(const StoreSettings& settings);
    static const StoreSettings& Settings();
    static void ScriptNextOutcome(StoreOutcome outcome);
    // Forgets the dialog, pending purchases and scripts; settings and receipts are read again
    // from the data folder.
    static void Reset();
};

}  // namespace Sdk
