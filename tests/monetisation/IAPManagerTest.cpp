// Purchases in the booted game through the store stand-in: advert removal and what it stops,
// coin packs, restarts and restores, receipts edited by hand, and each way a purchase can end.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "StoreFixture.h"
#include "economy/Finance/FinanceManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPProductIDs.h"
#include "monetisation/IAP/MyIAPButton.h"
#include "persistence/GameCore/Finance/FinanceType.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/AsideFiles.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/StoreCatalogue.h"
#include "platform/sdk/StoreReceiptBook.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "ui/Element/UIRemoveAdsBt.h"
#include "ui/Popup/UIQuitGamePanel.h"
#include "ui/UIManager.h"

namespace {

using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::GameSetting::GameSettingData;
using MyManager::Plugin::Ads::AdsManager;
using MyManager::Plugin::IAP::IAPManager;
using MyManager::Plugin::IAP::IAPProductIDs;
using StoreTest::StoreFixture;

// Purchase tests on top of the store fixture. Most boot the store, buy through its dialog or a
// scripted answer, step frames until the grant shows, and then look at saved state; Restart checks
// that the state lasts.
class IAPManagerTest : public StoreFixture {
  protected:
    // The manager is looked up on each call, not kept, so the balance can also be read after a
    // restart.
    static int Coins() {
        return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value().Value();
    }

    // A remove-ads button on a screen of its own, shown.
    Engine::GameObject* AddRemoveAdsButton() {
        Engine::GameObject* button = Engine::GameObject::Create("RemoveAdsBt");
        Engine::Object::DontDestroyOnLoad(button);  // kept while the scenes change under it
        button->AddComponent<MyManager::UI::Element::UIRemoveAdsBt>();
        // One frame lets the component start and decide whether to show itself, so the returned
        // button may already be inactive.
        Step();
        return button;
    }
};

TEST_F(IAPManagerTest, RemovingAdsStopsBannerAndInterstitialsKeepsRewardedAndLastsAfterRestart) {
    BootStore();
    // An interstitial must be ready before the purchase; otherwise the refusal further down could
    // come from having no advert instead of from the removal.
    ASSERT_TRUE(StepUntil([] { return Sdk::AdMediation::IsInterstitialReady(); }));
    // The banner's load is reported by hand, and the show is then tried each frame until it
    // succeeds.
    AdsManager::Instance()->Banner_OnLoad_Success(0);
    ASSERT_TRUE(StepUntil([] { return AdsManager::Instance()->Banner_ShowImmediately(); }));
    ASSERT_TRUE(Sdk::AdMediation::IsBannerShown());
    Engine::GameObject* removeAdsBt = AddRemoveAdsButton();
    ASSERT_TRUE(removeAdsBt->activeSelf());

    BuyWithDialog(IAPProductIDs::removeAds);
    ASSERT_TRUE(StepUntil([] { return IAPManager::AdsRemoved(); }));
    EXPECT_FALSE(GameSettingData::Ads_Enable());
    EXPECT_TRUE(GameSettingData::User_IAP());
    EXPECT_FALSE(Sdk::AdMediation::IsBannerShown());
    EXPECT_TRUE(Notified("Ads have been removed"));
    EXPECT_FALSE(removeAdsBt->activeSelf()) << "the shown button hides itself at once";
    EXPECT_FALSE(AdsManager::Instance()->Interstitial_ShowImmediately());
    // Waiting for a rewarded video first means that the show below tests the rule and not the
    // loading.
    ASSERT_TRUE(StepUntil([] { return Sdk::AdMediation::IsRewardedVideoAvailable(); }));
    EXPECT_TRUE(AdsManager::Instance()->Reward_Show(0)) << "rewarded adverts stay on offer";
    // The key that signs the receipts is the player's alone.
    struct stat info {};
    ASSERT_EQ(::stat(Sdk::Store::KeyFile().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Restart();
    EXPECT_TRUE(IAPManager::AdsRemoved());
    EXPECT_TRUE(GameSettingData::User_IAP());
    // The banner reports itself loaded again, and five frames pass in which it would have appeared
    // if the removal had not been kept.
    AdsManager::Instance()->Banner_OnLoad_Success(0);
    Step(5);
    EXPECT_FALSE(Sdk::AdMediation::IsBannerShown());
    EXPECT_FALSE(AdsManager::Instance()->Interstitial_ShowImmediately());
    Engine::GameObject* later = AddRemoveAdsButton();
    EXPECT_FALSE(later->activeSelf()) << "a remove-ads button shown after the restart hides";
    EXPECT_FALSE(Sdk::Store::ShownDialog());
}

TEST_F(IAPManagerTest, CoinPacksPayOnceThroughTheFinanceManagerAndTheCoinsAreSaved) {
    BootStore();
    // Balances are compared with this starting value, so the test does not depend on how many
    // coins a new player gets.
    const int before = Coins();
    BuyWithDialog(IAPProductIDs::coinPack2);
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 1200; }));
    EXPECT_TRUE(GameSettingData::User_IAP());
    EXPECT_FALSE(IAPManager::AdsRemoved());

    // The same delivery again (a store that repeats itself) pays nothing more.
    const auto receipt = Sdk::Store::Product(IAPProductIDs::coinPack2)->receipt;
    // A finished receipt means that the game has confirmed the grant to the store, so the next
    // delivery is a true repeat.
    ASSERT_TRUE(receipt && receipt->finished);
    // Raises the store's own completion event with the same product, and so the same transaction,
    // to act as a second delivery.
    Sdk::Store::onPurchaseComplete.Raise(*Sdk::Store::Product(IAPProductIDs::coinPack2));
    Step(3);
    EXPECT_EQ(Coins(), before + 1200);
    EXPECT_TRUE(Logged("Duplicate Purchase: CoinPack2"));

    Restart();
    EXPECT_EQ(Coins(), before + 1200) << "kept after a restart, and not paid again";
}

// A purchase the store kept but the game never granted (it stopped in between) is delivered
// at the next start with no button pressed, and granted once.
TEST_F(IAPManagerTest, APurchaseLeftOpenIsGrantedAtTheNextStartWithoutAPress) {
    BootStore();
    const int before = Coins();
    {
        // The receipt is written straight into the store's folder, as no purchase is made through
        // the game. It is not marked finished, which is what makes the store deliver it, and the
        // block closes the book before the restart.
        Sdk::StoreReceiptBook book(folder_);
        Sdk::StoreReceipt open;
        open.productId = IAPProductIDs::coinPack1;
        open.transactionId = "LTX-LEFTOPEN";
        open.purchasedAt = "2026-12-24T10:00:00Z";
        ASSERT_TRUE(book.Add(open));
    }
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 500; }));
    EXPECT_TRUE(Sdk::Store::Product(IAPProductIDs::coinPack1)->receipt->finished);
    // The game has no record of this transaction, so the first delivery must not be taken for a
    // repeat.
    EXPECT_FALSE(Logged("Duplicate Purchase"));
    // The grant must have closed the receipt: a second restart leaves the balance at 500 more, not
    // 1000.
    Restart();
    Step(10);
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(IAPManagerTest, RestoreOnFreshSavesWithAKeptReceiptRemovesAdsAgain) {
    BootStore();
    BuyWithDialog(IAPProductIDs::removeAds);
    ASSERT_TRUE(StepUntil([] { return IAPManager::AdsRemoved(); }));
    // The saves go; the store's receipts and key stay (as the player's store account would).
    runtime_.reset();
    for (const char* save : {"SettingData.bin", "GameCoreData.bin", "GameRemoteData.bin"}) {
        std::filesystem::remove(folder_ / save);
    }
    Restart();
    // A finished receipt is not delivered again at the start, so with new saves the adverts are
    // back until Restore is called.
    ASSERT_FALSE(IAPManager::AdsRemoved());
    EXPECT_TRUE(IAPManager::Instance()->Restore());
    EXPECT_TRUE(IAPManager::AdsRemoved());
}

// Restore's result tells whether there was any receipt to go through, not whether something was
// granted: false with none, true with only a coin pack, which is not paid again.
TEST_F(IAPManagerTest, RestoreWithOnlyCoinPackReceiptsGrantsNothingAndWithNoneSaysSo) {
    BootStore();
    EXPECT_FALSE(IAPManager::Instance()->Restore());
    EXPECT_TRUE(Notified("Nothing to restore"));
    BuyWithDialog(IAPProductIDs::coinPack1);
    ASSERT_TRUE(StepUntil([] { return GameSettingData::User_IAP(); }));
    const int coins = Coins();
    EXPECT_TRUE(IAPManager::Instance()->Restore());
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(IAPManager::AdsRemoved());
}

TEST_F(IAPManagerTest, AHandEditedReceiptIsRefusedWithALogLineAndIgnored) {
    BootStore();
    BuyWithDialog(IAPProductIDs::coinPack1);
    ASSERT_TRUE(StepUntil([] { return GameSettingData::User_IAP(); }));
    // The receipts file is edited only while no game is running that could hold or rewrite it.
    runtime_.reset();
    // The player turns the coin pack's receipt into one for advert removal.
    const std::filesystem::path file = folder_ / Sdk::StoreReceiptBook::kReceiptsFileName;
    std::string text = *Engine::ReadWholeFile(file);
    const std::size_t at = text.find("CoinPack1");
    ASSERT_NE(at, std::string::npos);
    // Nine is the length of "CoinPack1". Only the product name changes; the signature stays the
    // one made for the coin pack.
    text.replace(at, 9, "lotrix_removeads");
    // The temporary stream replaces the old content and is closed at the end of this statement, so
    // the whole text is on disk before the restart.
    std::ofstream(file) << text;

    Restart();
    EXPECT_TRUE(Logged("refused: its signature does not match"));
    // The refused receipt was the only one, so Restore answers as it does for a player with no
    // receipts.
    EXPECT_FALSE(IAPManager::Instance()->Restore());
    EXPECT_FALSE(IAPManager::AdsRemoved());
    EXPECT_FALSE(Engine::AsideFiles::CopiesOf(file).empty()) << "the edited file is kept aside";
}

// Each scripted answer of the store, as the player sees it.
TEST_F(IAPManagerTest, EachStoreOutcomeEndsAsThePlayerExpects) {
    struct Case {
        Sdk::StoreOutcome outcome;
        const char* product;
        const char* notice;  // shown to the player, or empty
        bool adsRemoved;
    };
    // The order matters: advert removal lasts for the rest of the test, so the case that grants it
    // has to come last. The two Owned cases differ by product: a coin pack already owned is
    // refused as a duplicate, while advert removal is granted.
    const Case cases[] = {
        {Sdk::StoreOutcome::Cancel, IAPProductIDs::removeAds, "Purchase failed:\nUserCancelled",
         false},
        {Sdk::StoreOutcome::Fail, IAPProductIDs::removeAds, "Purchase failed:\nPaymentDeclined",
         false},
        {Sdk::StoreOutcome::Owned, IAPProductIDs::coinPack3,
         "Purchase failed:\nDuplicateTransaction", false},
        // Already owned on the account: granted as if bought now.
        {Sdk::StoreOutcome::Owned, IAPProductIDs::removeAds, "Ads have been removed", true},
    };
    BootStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(Sdk::StoreSettings::NameOf(c.outcome) + std::string(" ") + c.product);
        // A script answers one purchase only, so it is set again for each case.
        Sdk::Store::ScriptNextOutcome(c.outcome);
        IAPManager::BuyProduct_Handle(c.product);
        EXPECT_FALSE(Sdk::Store::ShownDialog()) << "a scripted answer needs no dialog";
        // No purchase in progress means that the answer has been handled, whichever way it ended,
        // so the notice and the flag can be read.
        ASSERT_TRUE(StepUntil([] { return IAPManager::Instance()->PurchasingCount() == 0; }));
        EXPECT_TRUE(Notified(c.notice));
        EXPECT_EQ(IAPManager::AdsRemoved(), c.adsRemoved);
    }
}

// The product is asked for twice but paid once: the second request is refused while the first
// waits, and the approval then adds 500 coins.
TEST_F(IAPManagerTest, APendingPurchaseIsGrantedWhenTheStoreApprovesIt) {
    BootStore();
    const int before = Coins();
    Sdk::Store::ScriptNextOutcome(Sdk::StoreOutcome::Pending);
    IAPManager::BuyProduct_Handle(IAPProductIDs::coinPack1);
    // Several frames without a change show that a pending purchase pays nothing before its
    // approval.
    Step(5);
    EXPECT_EQ(Coins(), before);
    // A second try while it waits is told so.
    IAPManager::BuyProduct_Handle(IAPProductIDs::coinPack1);
    ASSERT_TRUE(StepUntil([] { return Notified("Purchase failed:\nExistingPurchasePending"); }));
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 500; }, 2.0));
}

TEST_F(IAPManagerTest, CancelInTheDialogBuysNothing) {
    BootStore();
    IAPManager::BuyProduct_Handle(IAPProductIDs::removeAds);
    ASSERT_TRUE(StepUntil([] { return Sdk::Store::ShownDialog() != nullptr; }));
    // One more frame so that the dialog is drawn before the picture is taken.
    Step();
    Screenshot("store_dialog.png");
    Tap(Sdk::Store::ShownDialog()->CancelButton());
    ASSERT_TRUE(StepUntil([] { return Notified("Purchase failed:\nUserCancelled"); }));
    EXPECT_FALSE(IAPManager::AdsRemoved());
    EXPECT_FALSE(GameSettingData::User_IAP());
    // A cancel leaves no receipt behind, so a later start or restore has nothing to grant.
    EXPECT_FALSE(Sdk::Store::Product(IAPProductIDs::removeAds)->hasReceipt());
}

// A shop's purchase button: the store's title and price on its labels, a press opens the dialog.
TEST_F(IAPManagerTest, APurchaseButtonShowsTheStorePriceAndBuysItsProduct) {
    BootStore();
    Engine::UI::Canvas* canvas = Engine::UI::WidgetFactory::CreateCanvas("ShopCanvas", 60);
    Engine::Object::DontDestroyOnLoad(canvas->gameObject());
    Engine::UI::Button* button =
        Engine::UI::WidgetFactory::CreateButton(canvas->transform(), "CoinPack4Bt", "");
    Engine::UI::Text* title =
        Engine::UI::WidgetFactory::CreateText(button->transform(), "Title_TMP", "", {300, 60});
    Engine::UI::Text* price =
        Engine::UI::WidgetFactory::CreateText(button->transform(), "Price_TMP", "", {300, 60});
    auto* iapButton = button->gameObject()->AddComponent<MyManager::Plugin::IAP::MyIAPButton>();
    // The product and labels are set before the first Step, so they are in place when the
    // component first runs and fills in the title and price.
    iapButton->_productId = IAPProductIDs::coinPack4;
    iapButton->title_TMP = title;
    iapButton->price_TMP = price;
    Step();
    EXPECT_EQ(title->text(), "Box of Coins");
    EXPECT_EQ(price->text(), "$9.99");
    const int before = Coins();
    Tap(button);
    // The press only opens the dialog; the coins come after its own buy button is tapped.
    ASSERT_TRUE(StepUntil([] { return Sdk::Store::ShownDialog() != nullptr; }));
    Tap(Sdk::Store::ShownDialog()->BuyButton());
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 6500; }));
}

// The dialog's keys are its own: Escape cancels the purchase and reaches no screen under it.
TEST_F(IAPManagerTest, EscapeCancelsThePurchaseDialogAndNothingUnderIt) {
    BootStore();
    IAPManager::BuyProduct_Handle(IAPProductIDs::coinPack1);
    ASSERT_TRUE(StepUntil([] { return Sdk::Store::ShownDialog() != nullptr; }));
    auto* ui = MyManager::UI::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    // The press and the release are queued in separate frames, so the game sees a full keystroke
    // and not both changes at once.
    Engine::Input::QueueKey("Escape", true);
    Step();
    Engine::Input::QueueKey("Escape", false);
    ASSERT_TRUE(StepUntil([] { return Notified("Purchase failed:\nUserCancelled"); }));
    EXPECT_EQ(Sdk::Store::ShownDialog(), nullptr);
    // The quit popup is the one that Escape could have opened under the dialog, so it must still
    // be inactive after the key was used.
    EXPECT_NE(MyManager::UI::Popup::UIQuitGamePanel::Instance()->gameObject()->activeSelf(), true)
        << "the quit popup did not open under the dialog";
}

TEST_F(IAPManagerTest, AStoreThatNeverStartsSaysSoOnBuyAndOnRestore) {
    // The settings are handed over before the boot, because the store starts up during it.
    settings_.unavailable = true;
    Sdk::Store::SetSettings(settings_);
    Boot();
    IAPManager* iap = IAPManager::Instance();
    // This request comes while the store is still starting, so the first notice says so. The
    // second notice follows from the same request once the start has failed, with no further
    // press.
    iap->BuyProduct(IAPProductIDs::removeAds);
    EXPECT_TRUE(Notified("Purchase failed:\nInitializing"));
    ASSERT_TRUE(StepUntil([] { return Notified("Purchase failed:\nPurchasingUnavailable"); }));
    EXPECT_FALSE(iap->Restore());
    EXPECT_TRUE(Notified("Restore failed"));
    EXPECT_FALSE(IAPManager::AdsRemoved());
}

// Needs no booted game, as it only compares the game's product list with the store's catalogue.
// For the coin packs it takes the first and the last, and "CoinPack7", just past the end, must be
// unknown.
TEST(IAPProductIDsTest, EveryProductTheGameKnowsIsInTheStoreCatalogue) {
    for (const char* id : {IAPProductIDs::removeAds, IAPProductIDs::subscription,
                           IAPProductIDs::coinPack1, IAPProductIDs::coinPack6}) {
        EXPECT_TRUE(Sdk::StoreCatalogue::Find(id).has_value()) << id;
        EXPECT_TRUE(IAPProductIDs::IsKnown(id)) << id;
    }
    // Advert removal is a known product but not a coin pack, so it has no coin amount.
    EXPECT_FALSE(IAPProductIDs::CoinPackCoins(IAPProductIDs::removeAds));
    EXPECT_FALSE(IAPProductIDs::IsKnown("CoinPack7"));
}

}  // namespace
