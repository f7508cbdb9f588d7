/*
 * Sells products through the store and turns its answers into coins, removed adverts and saved
 * settings. LateStart listens to the store and starts it; the listeners only queue answers, and
 * Update works them off once gameplay is initialized. A completed purchase goes through
 * ProcessProduct, then the save, then the finishing of its transaction. Restore uses
 * ProcessProduct too, but without paying coins again. _purchasingCount tells the answer to a
 * button press from one the store sends by itself.
 */
#include "monetisation/IAP/IAPManager.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "monetisation/AdOffline/AdOfflineManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPProductIDs.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/Store.h"
#include "services/Analytics/GameAnalyticsManager.h"

namespace MyManager::Plugin::IAP {
namespace {

using GameSetting::GameSettingData;

void ReportCrash(const std::string& message) {
    GameAnalytics::GameAnalyticsManager::LogCrash_Exception(std::runtime_error(message));
}

}  // namespace

bool IAPManager::AdsRemoved() {
    return !GameSettingData::Ads_Enable();
}

void IAPManager::BuyProduct_Handle(const std::string& productId) {
    if (IAPManager* manager = Instance()) {
        manager->BuyProduct(productId);
        return;
    }
    Engine::Debug::LogWarning("IAPManager.Instance == null: \"" + productId + "\" not bought");
}

void IAPManager::LateAwake() {
    _isInitialized = false;
}

void IAPManager::LateStart() {
    (void)_used_PurchasingCount;
    // Both listeners are in place before Initialize, so an answer delivered while the store starts
    // is queued too.
    Listen(Sdk::Store::onPurchaseComplete, [this](const Sdk::StorePurchase& product) {
        // The reason only fills the field here; Update reads it for failed answers alone.
        answers_.push_back({true, product, Sdk::StoreFailureReason::Unknown});
    });
    Listen(Sdk::Store::onPurchaseFailed,
           [this](const Sdk::StorePurchase& product, Sdk::StoreFailureReason reason) {
               answers_.push_back({false, product, reason});
           });
    Sdk::Store::Initialize();
    if (Sdk::Store::IsInitialized()) {
        TakeStore();
        return;
    }
    StartCoroutine(IEInitialize());
}

void IAPManager::TakeStore() {
    _isInitialized = true;
}

Engine::Routine IAPManager::IEInitialize() {
    // LateStart and Restore can both start this routine; the flag ends a second call at once while
    // the first still waits.
    if (initializeWaiting_) {
        co_return;
    }
    initializeWaiting_ = true;
    // Ready as soon as the store is, but no longer waited for than this.
    const float until = Engine::Time::realtimeSinceStartup() + _initialize_WaitTime;
    // Started at 12 seconds with a wait time of 10, this ends when the store is ready or at 22
    // seconds, whichever comes first.
    co_await Engine::WaitUntil{[until] {
        return Sdk::Store::IsInitialized() || Engine::Time::realtimeSinceStartup() >= until;
    }};
    initializeWaiting_ = false;
    // Asked again because the wait also ends when time runs out.
    if (Sdk::Store::IsInitialized()) {
        TakeStore();
    } else {
        Engine::Debug::LogWarning("IAPManager: the store is not ready");
    }
}

void IAPManager::Update() {
    // Grants need the started game: the coins' owner, the settings record and the save.
    if (answers_.empty() || !GameManager::IsGameplayInitialized()) {
        return;
    }
    // Taken out as a batch, because handling an answer may lead the store to raise another; that
    // one waits for the next Update instead of growing the list being walked.
    std::vector<StoreAnswer> answers = std::move(answers_);
    answers_.clear();
    for (const StoreAnswer& answer : answers) {
        if (answer.completed) {
            OnPurchaseComplete(answer.product);
        } else {
            OnPurchaseFailed(answer.product, answer.reason);
        }
    }
}

void IAPManager::BuyProduct(const std::string& productId) {
    OnPurchasing();
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::Log("IAPButton: BuyProduct; PurchaseProduct: " + productId);
    }
    Sdk::Store::Purchase(productId);
}

void IAPManager::OnPurchasing() {
    if (!_isInitialized) {
        // Picks up a store that became ready only after the wait at the start had ended.
        if (Sdk::Store::IsInitialized()) {
            TakeStore();
        } else {
            Notify(_initializing_Text);
        }
    }
    // Set, not added to: two presses before an answer still leave 1, and the first answer brings
    // it to 0.
    _purchasingCount = 1;
}

void IAPManager::OnPurchaseComplete(const Sdk::StorePurchase& product) {
    const std::string& id = product.product.id;
    // Empty without a receipt, and then the steps below that record and finish a transaction are
    // skipped.
    const std::string transaction = product.hasReceipt() ? product.receipt->transactionId : "";
    const bool consumable = product.product.type == Sdk::StoreProductType::Consumable;
    // A purchase the store proves with a receipt is granted even with no button pressed (a
    // pending one approved later, one left open by the last run). What is refused is a second
    // payment of the same consumable transaction, or a completion with no proof and no press.
    const bool paidAlready = consumable && product.hasReceipt() &&
                             (product.receipt->finished || granted_.contains(transaction));
    // A consumable whose transaction is already in granted_ is refused whatever the count. Without
    // a receipt the count decides: 1 after a press goes on, 0 is refused.
    if (paidAlready || (!product.hasReceipt() && _purchasingCount <= 0)) {
        _purchasingCount = std::max(0, _purchasingCount - 1);
        ReportCrash("Duplicate Purchase: " + id);
        return;
    }
    if (_purchasingCount <= 0) {
        Engine::Debug::Log("IAPManager: \"" + id +
                           "\" delivered by the store with no purchase "
                           "pending; granted");
    }
    const bool granted = ProcessProduct(id, false);
    if (!transaction.empty()) {
        granted_.insert(transaction);
    }
    GameSettingData::SetUser_IAP(true);
    // The save is asked for before the transaction is finished, so the store is not told the
    // purchase is settled while the grant exists only in memory.
    GameManager::SaveGameData_Handle();
    if (!transaction.empty()) {
        Sdk::Store::FinishTransaction(transaction);
    }
    _purchasingCount = std::max(0, _purchasingCount - 1);
    // Listeners hear of the purchase last, after the save call, and not at all when ProcessProduct
    // returned false.
    if (granted) {
        OnPurchased.Raise(id);
    }
}

void IAPManager::OnPurchaseFailed(const Sdk::StorePurchase& product,
                                  Sdk::StoreFailureReason reason) {
    const std::string& id = product.product.id;
    // A failure with no press outstanding is reported but not shown to the player.
    if (_purchasingCount <= 0) {
        _purchasingCount = 0;
        ReportCrash("Duplicate Purchase: " + id);
        return;
    }
    if (reason == Sdk::StoreFailureReason::DuplicateTransaction && product.hasReceipt()) {
        // Returns before the count is lowered below, because OnPurchaseComplete lowers it itself.
        // It also still refuses a consumable that was already granted.
        OnPurchaseComplete(product);  // already owned: granted as bought
        return;
    }
    Notify(std::string(_purchaseFailed_Text) + Sdk::NameOf(reason));
    _purchasingCount = std::max(0, _purchasingCount - 1);
}

bool IAPManager::Restore() {
    if (!_isInitialized && Sdk::Store::IsInitialized()) {
        TakeStore();
    }
    if (!_isInitialized) {
        Notify(_restoreFailed_Text);
        // Starts another wait so that a later Restore may succeed; this one is not resumed when
        // the store becomes ready.
        StartCoroutine(IEInitialize());
        return false;
    }
    Sdk::Store::ReloadReceipts();
    bool restored = false;
    for (const Sdk::StorePurchase& product : Sdk::Store::Products()) {
        if (product.hasReceipt()) {
            (void)ProcessProduct(product.product.id, true);
            restored = true;
        }
    }
    if (!restored) {
        Notify(_nothingToRestore_Text);
    }
    return restored;
}

// Matches the id against the removal of adverts, the subscription and the coin packs in turn; an
// id that fits none is announced and gives false. The restoring flag matters only for coin packs,
// which would otherwise pay again on each restore.
bool IAPManager::ProcessProduct(const std::string& productId, bool restoring) {
    if (productId == IAPProductIDs::removeAds) {
        RemoveAds();
        return true;
    }
    if (productId == IAPProductIDs::subscription) {
        return true;
    }
    if (const std::optional<int> coins = IAPProductIDs::CoinPackCoins(productId)) {
        if (restoring) {
            return true;  // paid when it was bought
        }
        auto* finance = GameCore::Finance::FinanceManager::Instance();
        if (finance == nullptr) {
            ReportCrash("FinanceManager.Instance == null: " + productId + " not paid");
            return false;
        }
        finance->IncreaseFinance(GameCore::Finance::FinanceType::Coin, *coins);
        Engine::Debug::Log("IAPManager: " + productId + " paid " + std::to_string(*coins) +
                           " coins");
        return true;
    }
    Notify(std::string(_purchaseFailed_Text) + "Product: " + productId + " isn't available");
    if (GameManager::IsEnable_Debug()) {
        ReportCrash("Product: " + productId + " isn't available");
    }
    return false;
}

void IAPManager::RemoveAds() {
    // Switched off first, so that AdsRemoved is already true and the mediation controller refuses
    // to show the banner again once it is hidden.
    GameSettingData::SetAds_Enable(false);
    if (auto* ads = Ads::AdsManager::Instance()) {
        ads->Banner_Hide();
        ads->Banner_Destroy();
    }
    Ads::AdOffline::AdOfflineManager::Icon_HideAds_Handle();  // the house icons go too
    Notify(_adsRemoved_Text);
    OnAdsRemoved.Raise();
}

void IAPManager::Notify(const std::string& text) {
    // With no notification handler set, the text goes to the log, so callers need not check for
    // one.
    if (_showNotification) {
        _showNotification(text);
        return;
    }
    Engine::Debug::LogWarning("IAPManager: " + text);
}

}  // namespace MyManager::Plugin::IAP
