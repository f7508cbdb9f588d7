/*
 * Plays the part of a store: it takes a purchase request, settles the outcome from a script, an
 * existing receipt or the player's dialog, and announces the result through events. Purchase
 * chooses the way, Answer turns an outcome into Complete or Fail, and both hand their event to
 * Schedule, which waits at least a frame when there is a runtime. State, settings and the receipt
 * book are shared and renewed on demand, so callers reach them through Live, MutableSettings and
 * Book. A purchase can succeed only after the start-up begun by Initialize has finished.
 */
#include "platform/sdk/Store.h"

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/OverlayCanvas.h"
#include "platform/sdk/RuntimeState.h"
#include "platform/sdk/SettingsCache.h"
#include "platform/sdk/StoreCatalogue.h"
#include "platform/sdk/StoreDialog.h"
#include "platform/sdk/StoreReceiptBook.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetFactory.h"

namespace Sdk {
namespace {

// StartStateAfresh assigns State{} and then fills in runtime and generation, so those two members
// and the default values of the others must stay.
struct State {
    Engine::Runtime* runtime = nullptr;
    bool starting = false;
    bool initialized = false;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<StoreDialog> dialog;
    std::string dialogProduct;
    // Products bought but waiting for approval.
    std::vector<std::string> pending;
    // Answers after a Reset or a new runtime belong to no one.
    int generation = 0;
};

State state;
SettingsCache<StoreSettings> settings;
std::unique_ptr<StoreReceiptBook> book;

State& Live() {
    return LiveState(state);
}

StoreSettings& MutableSettings() {
    return settings.Get();
}

// A book belongs to one data folder. When the folder moves a new book replaces it, so a reference
// from an earlier call must not be kept across such a change.
StoreReceiptBook& Book() {
    const std::filesystem::path folder = Engine::Application::persistentDataPath();
    if (!book || book->ReceiptsFile().parent_path() != folder) {
        book = std::make_unique<StoreReceiptBook>(folder);
    }
    return *book;
}

// Eight bytes become 16 hex digits after the prefix, high half first: 0xA7 gives A7, from 0xA7 >>
// 4 = 10 and 0xA7 & 0x0f = 7.
std::string NewTransactionId() {
    unsigned char bytes[8] = {};
    RAND_bytes(bytes, sizeof bytes);
    std::string id = "LTX-";
    static const char* const kDigits = "0123456789ABCDEF";
    for (unsigned char byte : bytes) {
        id += kDigits[byte >> 4];
        id += kDigits[byte & 0x0f];
    }
    return id;
}

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

bool IsOwnable(const StoreProduct& product) {
    return product.type != StoreProductType::Consumable;
}

StorePurchase Unknown(const std::string& productId) {
    StorePurchase purchase;
    purchase.product.id = productId;
    return purchase;
}

// Runs `action` at the next frame, unless the store was reset or the runtime changed.
Engine::Routine Later(int generation, double seconds, std::function<void()> action) {
    // Zero, negative and NaN delays fail this test and still wait one frame, so the answer comes
    // after the caller has returned.
    if (seconds > 0.0) {
        co_await Engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
    } else {
        co_await Engine::WaitForFrame{};
    }
    // Live first starts a fresh state if the runtime changed. An action scheduled at generation 4
    // is dropped once a Reset has made it 5.
    if (Live().generation == generation) {
        action();
    }
}

void Schedule(double seconds, std::function<void()> action) {
    State& s = Live();
    // With no runtime there are no frames to wait for, so the action runs inside this call,
    // whatever its delay. Callers must have their state in order before they schedule.
    if (s.runtime == nullptr) {
        action();
        return;
    }
    s.runtime->StartRoutine(Later(s.generation, seconds, std::move(action)));
}

void Fail(StorePurchase purchase, StoreFailureReason reason) {
    Schedule(0.0, [purchase = std::move(purchase), reason] {
        Store::onPurchaseFailed.Raise(purchase, reason);
    });
}

void Complete(const StoreProduct& product) {
    StoreReceipt receipt;
    receipt.productId = product.id;
    receipt.transactionId = NewTransactionId();
    receipt.purchasedAt = UtcNow();
    // Kept before it is announced: a game that stops now still gets it at the next start.
    (void)Book().Add(receipt);
    StorePurchase purchase{product, Book().Find(receipt.transactionId)};
    Schedule(0.0, [purchase] { Store::onPurchaseComplete.Raise(purchase); });
}

void Approve(const StoreProduct& product) {
    // Dropped before the purchase completes, so that a listener may ask for the same product again
    // at once.
    std::erase(Live().pending, product.id);
    Complete(product);
}

void Answer(const StoreProduct& product, StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::Buy:
            Complete(product);
            return;
        case StoreOutcome::Cancel:
            Fail({product, std::nullopt}, StoreFailureReason::UserCancelled);
            return;
        case StoreOutcome::Fail:
            Fail({product, std::nullopt}, StoreFailureReason::PaymentDeclined);
            return;
        case StoreOutcome::Pending:
            Engine::Debug::Log("Store: the purchase of \"" + product.id + "\" waits for approval");
            // Listed before the scheduling: without a runtime Approve runs at once and must find
            // the id to erase.
            Live().pending.push_back(product.id);
            Schedule(MutableSettings().pendingSeconds, [product] { Approve(product); });
            return;
        case StoreOutcome::Owned: {
            // Only a scripted outcome brings a consumable here, since Purchase checks IsOwnable
            // itself; it fails without a receipt.
            if (!IsOwnable(product)) {
                Fail({product, std::nullopt}, StoreFailureReason::DuplicateTransaction);
                return;
            }
            std::optional<StoreReceipt> receipt = Book().Latest(product.id);
            if (!receipt) {
                // Owned through the account (bought on another device): the store hands over
                // a receipt for it.
                StoreReceipt owned;
                owned.productId = product.id;
                owned.transactionId = NewTransactionId();
                owned.purchasedAt = UtcNow();
                (void)Book().Add(owned);
                receipt = Book().Find(owned.transactionId);
            }
            Fail({product, receipt}, StoreFailureReason::DuplicateTransaction);
            return;
        }
    }
}

Engine::Transform* CanvasRoot() {
    // Above the advert cards: a purchase is always asked for on top.
    return OverlayCanvasRoot(Live().canvas, "StoreCanvas", 1100);
}

void CloseDialog() {
    State& s = Live();
    if (StoreDialog* dialog = s.dialog.Get()) {
        Engine::Object::Destroy(dialog->gameObject());
    }
    s.dialog = nullptr;
    s.dialogProduct.clear();
}

void OpenDialog(const StoreProduct& product) {
    StoreDialog::Setup setup;
    setup.title = product.title;
    setup.description = product.description;
    setup.price = product.price;
    // Both closures keep their own copy of the product, because they run after this function has
    // returned. Closing comes before answering, so that a listener that buys again is not refused
    // for a dialog still open.
    setup.onBuy = [product] {
        CloseDialog();
        Answer(product, StoreOutcome::Buy);
    };
    setup.onCancel = [product] {
        CloseDialog();
        Answer(product, StoreOutcome::Cancel);
    };
    State& s = Live();
    s.dialog = StoreDialog::Create(CanvasRoot(), std::move(setup));
    s.dialogProduct = product.id;
}

// A purchase left open by an earlier run (or approved while the game was away) is delivered
// as soon as the store is ready, with no button pressed.
void DeliverOpenPurchases() {
    for (const StoreReceipt& receipt : Book().Receipts()) {
        if (receipt.finished) {
            continue;
        }
        // A receipt whose product is not in the catalogue is passed over and stays open.
        if (std::optional<StoreProduct> product = StoreCatalogue::Find(receipt.productId)) {
            Store::onPurchaseComplete.Raise(StorePurchase{*product, receipt});
        }
    }
}

}  // namespace

void Store::Initialize() {
    State& s = Live();
    if (s.initialized || s.starting) {
        return;
    }
    s.starting = true;
    (void)Book();  // the installation's key is made at the first start
    const StoreSettings& config = MutableSettings();
    if (config.unavailable) {
        Engine::Debug::LogWarning("Store: unavailable on this desktop (store.json)");
        return;
    }
    Schedule(config.initSeconds, [] {
        State& live = Live();
        live.starting = false;
        // Set before the event, so that a listener may purchase from within it. Open purchases
        // come after the event, so a listener that subscribes there still receives them.
        live.initialized = true;
        onInitialized.Raise();
        DeliverOpenPurchases();
    });
}

bool Store::IsInitialized() {
    return Live().initialized;
}

std::vector<StorePurchase> Store::Products() {
    std::vector<StorePurchase> products;
    for (const StoreProduct& product : StoreCatalogue::Products()) {
        products.push_back({product, Book().Latest(product.id)});
    }
    return products;
}

std::optional<StorePurchase> Store::Product(const std::string& productId) {
    std::optional<StoreProduct> product = StoreCatalogue::Find(productId);
    if (!product) {
        return std::nullopt;
    }
    return StorePurchase{*product, Book().Latest(productId)};
}

void Store::Purchase(const std::string& productId) {
    State& s = Live();
    std::optional<StoreProduct> product = StoreCatalogue::Find(productId);
    if (!product) {
        Fail(Unknown(productId), StoreFailureReason::ProductUnavailable);
        return;
    }
    if (!s.initialized) {
        Fail({*product, std::nullopt}, StoreFailureReason::PurchasingUnavailable);
        return;
    }
    // An open dialog blocks every product, whereas a pending approval blocks only its own.
    if (s.dialog || std::find(s.pending.begin(), s.pending.end(), productId) != s.pending.end()) {
        Fail({*product, std::nullopt}, StoreFailureReason::ExistingPurchasePending);
        return;
    }
    StoreSettings& config = MutableSettings();
    // Scripted outcomes are used up one per call and outrank the ownership test below. With Cancel
    // and Buy queued, the first call is cancelled, the second completes and the third goes on to
    // the checks that follow.
    if (!config.outcomes.empty()) {
        const StoreOutcome outcome = config.outcomes.front();
        config.outcomes.pop_front();
        Answer(*product, outcome);
        return;
    }
    if (IsOwnable(*product) && Book().Latest(productId)) {
        Answer(*product, StoreOutcome::Owned);  // the store says so before any dialog
        return;
    }
    OpenDialog(*product);
}

void Store::FinishTransaction(const std::string& transactionId) {
    if (!Book().Finish(transactionId)) {
        Engine::Debug::LogWarning("Store: no receipt " + transactionId + " to finish");
    }
}

void Store::ReloadReceipts() {
    // Book would keep the present object while the folder is unchanged, so it is dropped first.
    book.reset();
    (void)Book();
}

StoreDialog* Store::ShownDialog() {
    return Live().dialog.Get();
}

std::filesystem::path Store::ReceiptsFile() {
    return Book().ReceiptsFile();
}

std::filesystem::path Store::KeyFile() {
    return Book().KeyFile();
}

void Store::SetSettings(const StoreSettings& value) {
    settings.Pin(value);
}

const StoreSettings& Store::Settings() {
    return MutableSettings();
}

// Queued on the cached settings, so it is lost when those are read again, after a Reset or, if
// they are not pinned, a change of folder.
void Store::ScriptNextOutcome(StoreOutcome outcome) {
    MutableSettings().outcomes.push_back(outcome);
}

void Store::Reset() {
    // The generation goes up with the fresh state, so answers still waiting in Later are dropped.
    // Listeners on the store's events stay subscribed.
    StartStateAfresh(state);
    settings.Forget();
    book.reset();
}

}  // namespace Sdk
