#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/StoreProduct.h"

namespace MyManager::Plugin::IAP {

// Connects the store to the game: the shops' buy buttons start purchases through it
// (BuyProduct), and it grants what the store says was bought. Advert removal turns the
// banner and the interstitials off for good (rewarded adverts stay on offer); a coin pack pays
// its coins; every purchase marks the player as a paying user and saves the game. Only then
// is the store told that the purchase is kept, so a purchase the game did not get to save is
// delivered again at the next start.
//
// The store's answers only queue here; the every-frame update grants them on the main thread,
// once the game has started (so the finance manager and the save are there).
class IAPManager : public Abstract::SingletonAbstract<IAPManager> {
  public:
    static constexpr const char* _initializing_Text = "Purchase failed:\nInitializing";
    static constexpr const char* _adsRemoved_Text = "Ads have been removed";
    static constexpr const char* _purchaseFailed_Text = "Purchase failed:\n";
    static constexpr const char* _restoreFailed_Text = "Restore failed";
    static constexpr const char* _nothingToRestore_Text = "Nothing to restore";

    // Raised when advert removal has been granted (bought or restored); the remove-ads buttons
    // hide themselves on it.
    static inline Engine::Event<> OnAdsRemoved;
    // Raised after a product was granted by a purchase (not by a restore), with its id.
    static inline Engine::Event<const std::string&> OnPurchased;

    // Whether the player removed adverts (kept in the settings record).
    static bool AdsRemoved();
    // What a shop's buy button calls: counts the purchase as started, then asks the store.
    static void BuyProduct_Handle(const std::string& productId);

    void LateStart() override;
    bool IsInitialized() const { return _isInitialized; }
    int PurchasingCount() const { return _purchasingCount; }

    void BuyProduct(const std::string& productId);
    // Called before a purchase starts (by BuyProduct and by the purchase buttons).
    void OnPurchasing();
    void OnPurchaseComplete(const Sdk::StorePurchase& product);
    void OnPurchaseFailed(const Sdk::StorePurchase& product, Sdk::StoreFailureReason reason);
    // Grants again what the kept receipts hold (advert removal); true when there was any.
    bool Restore();

    // Set in the scene: shows a text to the player (the notification popup). Without it the
    // text is only logged.
    std::function<void(const std::string&)> _showNotification;
    // Real seconds the start waits for the store to be ready.
    float _initialize_WaitTime = 10.0f;

  protected:
    void LateAwake() override;
    void Update() override;

  private:
    struct StoreAnswer {
        bool completed = false;
        Sdk::StorePurchase product;
        Sdk::StoreFailureReason reason = Sdk::StoreFailureReason::Unknown;
    };

    void TakeStore();
    Engine::Routine IEInitialize();
    // Grants a product; `restoring` pays nothing that was paid when it was bought.
    bool ProcessProduct(const std::string& productId, bool restoring);
    void RemoveAds();
    void Notify(const std::string& text);

    bool _used_PurchasingCount = true;
    bool _isInitialized = false;
    int _purchasingCount = 0;
    bool initializeWaiting_ = false;
    std::vector<StoreAnswer> answers_;
    // Transactions granted in this run: a second delivery of one pays nothing.
    std::set<std::string> granted_;
};

}  // namespace MyManager::Plugin::IAP
