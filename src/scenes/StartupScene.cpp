/*
 * Registers the game's two scenes and assembles the first one in code. Nearly all managers hang
 * under one "GameManager" object, while the loader and its progress screen live on a separate
 * object that is also kept across scene switches. Building only creates and connects objects: the
 * loader's start event later asks the game manager to load its managers, and its end event asks it
 * to load the gameplay. Creation order still matters where one object needs another, as with the
 * sound bank, which takes its sample rate from the audio manager and is then shared by both mode
 * controllers and the interface.
 */
#include "scenes/StartupScene.h"

#include "core/GameCore/GameCoreManager.h"
#include "core/GameLoader.h"
#include "core/GameManager.h"
#include "core/Threading/ThreadingManager.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Inventory/InventoryManager.h"
#include "economy/Inventory/InventoryResourcesManager.h"
#include "economy/OfflineReward/OfflineRewardManager.h"
#include "economy/Profile/ProfileManager.h"
#include "economy/Reward/RewardManager.h"
#include "economy/Reward/RewardResourcesManager.h"
#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/watersort/GamePlayController_WaterSort.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "persistence/GameRemote/GameRemoteDataManager.h"
#include "persistence/GameSetting/Audio/AudioSettingManager.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "persistence/GameTime/GameTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "presentation/Audio/AudioAsset.h"
#include "presentation/Audio/AudioManager.h"
#include "scenes/AdsObjects.h"
#include "scenes/EconomyObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/InterfaceScene.h"
#include "scenes/MainScene.h"
#include "scenes/ParkingLevelScene.h"
#include "scenes/PresentationObjects.h"
#include "scenes/StoreObjects.h"
#include "scenes/WaterLevelScene.h"
#include "services/Analytics/DeepTracking/DeepTrackingManager.h"
#include "services/Analytics/GameAnalyticsManager.h"
#include "services/Authenticate/AuthenticateManager.h"
#include "services/Cloud/CloudServicesManager.h"
#include "services/GameRemote/GameRemoteManager.h"
#include "services/Networking/CheckInternetable.h"
#include "services/Networking/CheckIpInfomation.h"
#include "services/Networking/CheckRealTime.h"
#include "services/Notification/NotificationManager.h"
#include "services/Social/SocialLoginManager.h"

namespace Scenes {

namespace {
// The loading screen's look: the game's name over the lot's blue, the loader's status and a
// progress bar. It follows the loader's display values and goes when loading is complete.
void BuildLoadingScreen(MyManager::GameLoader* loader) {
    using namespace Engine::UI;
    Canvas* canvas = WidgetFactory::CreateCanvas("LoadingCanvas", 100);
    // As a child of the loader, the screen lasts through the scene switch along with it. Passing
    // false keeps the canvas's local placement instead of its world placement.
    canvas->transform()->SetParent(loader->transform(), false);
    Engine::Transform* root = canvas->transform();

    Image* background = WidgetFactory::CreateImage(root, "Background", {0, 0});
    background->SetColor(Engine::Color{0.16f, 0.43f, 0.78f, 1.0f});
    // Stretching to the parent's edges replaces the zero size given at creation, so the blue
    // covers the whole canvas.
    background->GetComponent<RectTransform>()->Stretch();

    Text* title = WidgetFactory::CreateText(root, "Title_TMP", "Lotrix", {900, 260}, 180.0f);
    title->font = Engine::Render::FontRole::Title;
    title->bold = true;
    title->SetColor(Engine::Color::white());
    title->outlineWidth = 8.0f;
    title->outlineColor = Engine::Color{0.07f, 0.2f, 0.42f, 1.0f};
    title->GetComponent<RectTransform>()->anchoredPosition = {0, 280};

    // Starts empty, as does the percentage below; both get their first text when the loader
    // reports a change.
    Text* status = WidgetFactory::CreateText(root, "Status_TMP", "", {900, 80}, 46.0f);
    status->SetColor(Engine::Color{0.92f, 0.96f, 1.0f, 1.0f});
    status->GetComponent<RectTransform>()->anchoredPosition = {0, -520};

    Image* track = WidgetFactory::CreateImage(root, "Progress_Bg", {760, 44},
                                              Engine::Color{0.07f, 0.2f, 0.42f, 0.6f}, "", 22.0f);
    track->GetComponent<RectTransform>()->anchoredPosition = {0, -620};
    // A child of the track, so it moves with it. The stretch leaves a border of 4 units of track
    // visible around the bar.
    Image* fill = WidgetFactory::CreateImage(track->transform(), "Progress_Img", {0, 0},
                                             Engine::Color{1.0f, 0.82f, 0.25f, 1.0f}, "", 22.0f);
    fill->GetComponent<RectTransform>()->Stretch(4, 4, 4, 4);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    Text* percent = WidgetFactory::CreateText(root, "Progress_TMP", "", {400, 60}, 36.0f);
    percent->SetColor(Engine::Color::white());
    percent->GetComponent<RectTransform>()->anchoredPosition = {0, -690};

    Engine::GameObject* screen = canvas->gameObject();
    // The screen's widgets listen while they exist; the loader may outlive them.
    canvas->Listen(loader->OnDisplayChanged(), [loader, status, fill, percent, screen] {
        // All three values are read afresh from the loader on each notification, so a missed step
        // does no harm: the next one brings the screen up to date.
        status->SetText(loader->LoadingStatus());
        fill->SetFillAmount(loader->LoadingProgress());
        percent->SetText(loader->LoadingProgressText());
        // Compares with "at least" so that a value slightly above 1 also ends the screen. The
        // canvas is only switched off, not destroyed, and the loader's own object stays active.
        if (loader->LoadingProgress() >= 1.0f) {
            screen->SetActive(false);
        }
    });
}
}  // namespace

// The builders run later, when the scene manager opens a scene. They therefore capture the
// settings by value, since the caller's object may be gone by then.
void RegisterScenes(const StartupSettings& settings) {
    Engine::SceneManager::AddScene(kStartupSceneIndex, "Startup",
                                   [settings] { BuildStartupScene(settings); });
    Engine::SceneManager::AddScene(kMainSceneIndex, "Main",
                                   [settings] { BuildMainScene(settings); });
}

// The settings make no difference here: even a shortcut straight to a level goes through the
// start-up scene, because the managers are created there. The shortcut is acted on later by the
// main scene, which gets the same settings.
int FirstSceneIndex(const StartupSettings& /*settings*/) {
    return kStartupSceneIndex;
}

// The three data managers get an object each, while the three settings managers share one, so a
// settings manager can find the others as components of its own object.
void AddSaveDataManagers(Engine::GameObject* root) {
    using namespace MyManager;
    Engine::GameObject::Create("GameSettingDataManager", root->transform())
        ->AddComponent<GameSetting::GameSettingDataManager>();
    Engine::GameObject::Create("GameCoreDataManager", root->transform())
        ->AddComponent<GameCore::GameCoreDataManager>();
    Engine::GameObject::Create("GameRemoteDataManager", root->transform())
        ->AddComponent<GameRemote::GameRemoteDataManager>();
    Engine::GameObject* settings =
        Engine::GameObject::Create("GameSettingManager", root->transform());
    settings->AddComponent<GameSetting::GameSettingManager>();
    settings->AddComponent<GameSetting::Graphic::GraphicSettingManager>();
    settings->AddComponent<GameSetting::Audio::AudioSettingManager>();
}

// Expects the core manager's object as parent, which is why BuildStartupScene creates that first.
// The reward manager and its resources manager share one object; the others made here have their
// own.
void AddEconomyManagers(Engine::GameObject* core) {
    using namespace MyManager::GameCore;
    auto* resources = Engine::GameObject::Create("InventoryResourcesManager", core->transform())
                          ->AddComponent<Inventory::InventoryResourcesManager>();
    // The list of inventory items holds a single entry, the coin, given as a resource path.
    resources->_inventoryAsset = Inventory::InventoryAsset{{"Inventory/Coin"}};
    Engine::GameObject::Create("ProfileManager", core->transform())
        ->AddComponent<Profile::ProfileManager>();
    Engine::GameObject::Create("InventoryManager", core->transform())
        ->AddComponent<Inventory::InventoryManager>();
    Engine::GameObject* rewards = Engine::GameObject::Create("RewardManager", core->transform());
    rewards->AddComponent<Reward::RewardManager>();
    rewards->AddComponent<Reward::RewardResourcesManager>();
    Engine::GameObject::Create("OfflineRewardManager", core->transform())
        ->AddComponent<OfflineReward::OfflineRewardManager>();
    AddSkinAndSpinManagers(core);
}

// Creates the managers that deal with outside services and sets up the reminders. Apart from the
// three networking checks, which share an object, each has its own.
void AddServiceManagers(Engine::GameObject* root) {
    using namespace MyManager;
    Engine::GameObject::Create("GameRemoteManager", root->transform())
        ->AddComponent<GameRemote::GameRemoteManager>();
    Engine::GameObject::Create("GameAnalyticsManager", root->transform())
        ->AddComponent<GameAnalytics::GameAnalyticsManager>();
    Engine::GameObject::Create("DeepTrackingManager", root->transform())
        ->AddComponent<GameAnalytics::DeepTracking::DeepTrackingManager>();
    Engine::GameObject::Create("CloudServicesManager", root->transform())
        ->AddComponent<Plugin::Cloud::CloudServicesManager>();
    Engine::GameObject::Create("SocialLoginManager", root->transform())
        ->AddComponent<Plugin::Social::SocialLoginManager>();
    Engine::GameObject::Create("AuthenticateManager", root->transform())
        ->AddComponent<Authenticate::AuthenticateManager>();
    // Two reminders: a day and three days after the player last came back, never in the
    // quiet hours.
    auto* notifications = Engine::GameObject::Create("NotificationManager", root->transform())
                              ->AddComponent<Plugin::Notification::NotificationManager>();
    // Adds one channel with its default values.
    notifications->_notificationChannels.push_back({});
    // The delays are written as days.hours:minutes:seconds, so "3.00:00:00" is 72 hours. Only the
    // first entry spells out std::pair; the second takes its type from it.
    for (const auto& [delay, intent] :
         {std::pair{"1.00:00:00", "daily"}, {"3.00:00:00", "comeback"}}) {
        Plugin::Notification::INotification reminder;
        reminder._channel_Id = "Channel_Id";
        reminder._title = "Lotrix";
        // This flag goes with the delay string set on the next line; a reminder added here needs
        // both.
        reminder._use_CustomTimestamp = true;
        reminder._custom_Timestamp_Str = delay;
        // The title and channel are the same for both reminders, so this text is what tells them
        // apart.
        reminder._intentData = intent;
        notifications->_notifications.push_back(reminder);
    }
    // Connectivity, the network clock and the country look-up start themselves.
    Engine::GameObject* networking = Engine::GameObject::Create("Networking", root->transform());
    // These three share the one "Networking" object.
    networking->AddComponent<Networking::CheckInternetable>();
    networking->AddComponent<Networking::CheckRealTime>();
    networking->AddComponent<Networking::CheckIpInfomation>();
}

// Builds the whole start-up scene in dependency order: the game manager first, then the managers
// under it, then the gameplay controllers and interface that need the sound bank, and last the
// loader that sets it all going.
void BuildStartupScene(const StartupSettings& settings) {
    // Done before any object is created, and only for a run that names a daily puzzle; an empty
    // day leaves the start as usual.
    if (!settings.dailyDay.empty()) {
        HoldFramesUntilDailyShown();
    }
    using namespace MyManager;

    // Managers sit under the game manager's object, which survives scene changes.
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    auto* gameManager = root->AddComponent<GameManager>();
    gameManager->_isEnable_Debug = settings.isEnableDebug;
    gameManager->_isTestMode = settings.isTestMode;
    gameManager->_isRecordMode = settings.isRecordMode;
    // Only the address is stored, so the list GameStartOrder() refers to has to live as long as
    // the manager. A manager's start is governed by that list, not by the order of creation below.
    gameManager->_managerStartOrder = &GameStartOrder();
    root->AddComponent<Threading::ThreadingManager>();

    AddSaveDataManagers(root);

    // Finance and the economy managers go under this object rather than directly under the root.
    Engine::GameObject* core = Engine::GameObject::Create("GameCoreManager", root->transform());
    core->AddComponent<GameCore::GameCoreManager>();
    Engine::GameObject::Create("FinanceManager", core->transform())
        ->AddComponent<GameCore::Finance::FinanceManager>();
    AddEconomyManagers(core);
    Engine::GameObject::Create("GameTimeManager", root->transform())
        ->AddComponent<GameCore::GameTime::GameTimeManager>();
    AddServiceManagers(root);
    AddAdsManager(root);
    AddStoreAndHouseAds(root);
    AddPresentationManagers(root);
    // The gameplay start starts the audio; the music is the game's own synthesised loops.
    auto* audio = Engine::GameObject::Create("AudioManager", root->transform())
                      ->AddComponent<GameElement::Audio::AudioManager>();
    // The mode controllers join the gameplay manager's list as the modes land, each at its
    // mode's position.
    Engine::GameObject* gameplayObject =
        Engine::GameObject::Create("GameplayManager", root->transform());
    auto* gameplay = gameplayObject->AddComponent<GameCore::Gameplay::GameplayManager>();
    // Needs the audio manager made above, because the sounds are produced for its sample rate. The
    // bank is made once and the same one is handed to both controllers and the interface.
    gameplay->_bgm_audioAsset = GameElement::Audio::AudioAsset::GameSounds(audio->_sampleRate);
    // Position in this list counts: parking is entry 0 and water sort entry 1. A new mode goes
    // after them, or the existing positions shift.
    gameplay->_gameplayControllerAbstracts.push_back(
        AddParkingController(gameplayObject->transform(), gameplay->_bgm_audioAsset));
    gameplay->_gameplayControllerAbstracts.push_back(
        AddWaterSortController(gameplayObject->transform(), gameplay->_bgm_audioAsset));
    // The panels and popups; the gameplay start starts them after the audio.
    AddInterface(root, gameplay->_bgm_audioAsset);
    // Comes after the controllers and the interface, so that both exist when the effects are
    // attached.
    AddInterfaceEffects(root, *gameplay);

    // The loading screen outlives the switch its own start makes, so that it can drive the
    // start with its status texts and progress.
    Engine::GameObject* loaderObject = Engine::GameObject::Create("GameLoader");
    // The loader is not under the game manager's object, so it has to be kept across the scene
    // switch by a call of its own.
    Engine::Object::DontDestroyOnLoad(loaderObject);
    auto* loader = loaderObject->AddComponent<GameLoader>();
    // The gameplay scene; its shortcuts ("--level N" and the others) take it from there.
    loader->_sceneIndex = kMainSceneIndex;
    loader->gameManagerObject = root;
    // First half of the start: the loader's start event has the game manager load its managers.
    // The manager is looked up when the event fires instead of being captured, and if there is
    // none the event does nothing.
    loader->Listen(loader->_onStartLoadEvent, [] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->LoadManager();
        }
    });
    // Second half: gameplay is loaded only on the loader's end event. It depends on managers that
    // the first half loads, so the two handlers must not be swapped.
    loader->Listen(loader->_onEndLoadEvent, [] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->LoadGameplay();
        }
    });
    // Closes the link in the other direction: the loader already knows the game manager's object,
    // and now the manager knows the loader.
    gameManager->_gameLoader = loader;
    // Needs the finished loader, since the screen is parented to it and listens to its display
    // changes.
    BuildLoadingScreen(loader);

    // Pointer routing for every interface, kept across scene switches.
    Engine::GameObject* events = Engine::UI::WidgetFactory::EnsureEventSystem();
    Engine::Object::DontDestroyOnLoad(events);
}

}  // namespace Scenes
