/*
 * Checks how the game manager starts the other managers, and how it treats focus changes, scene
 * reloads and opening links. Start-up is spread over frames, so the tests step the engine and then
 * read the static state of GameManager and the captured log. Some boot the real start-up scene;
 * two build a smaller scene by hand to leave out the loader or a manager. The log is compared with
 * kStartOrderNames, which has to change together with the start order table.
 */
#include <gmock/gmock.h>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameFixture.h"
#include "core/GameLoader.h"
#include "core/GameManager.h"
#include "core/ManagerSteps.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "scenes/AdsObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/StoreObjects.h"

namespace {

using CoreTest::GameFixture;
using MyManager::GameManager;
using ::testing::ElementsAreArray;

// The start order's manager names, as they must reach the log.
const std::vector<std::string> kStartOrderNames = {
    "GameSettingDataManager", "GameCoreDataManager", "GameRemoteDataManager",
    "GameSettingManager",     "GameCoreManager",     "GameRemoteManager",
    "CloudServicesManager",   "IAPManager",          "AdsManager",
    "NotificationManager",    "SocialLoginManager",  "AuthenticateManager"};

// The manager name of every "LoadManager: ..." line (started or skipped), in log order.
std::vector<std::string> LoadManagerSteps(const std::vector<std::string>& lines) {
    // Takes the word after the prefix, so "LoadManager: GameCoreManager" gives "GameCoreManager"
    // and anything after a space is dropped. Without a space, find returns npos, the length
    // becomes huge, and substr stops at the end of the line. Lines with "(" right after the prefix
    // are left out.
    std::vector<std::string> names;
    const std::string prefix = "LoadManager: ";
    for (const auto& line : lines) {
        if (line.rfind(prefix, 0) == 0 && line[prefix.size()] != '(') {
            names.push_back(
                line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
        }
    }
    return names;
}

TEST(StartOrderTable, EveryStepIsReachable) {
    // Checks that the instance entry is set in all five rows, but compares names and their order
    // for the loadManager row alone.
    const MyManager::ManagerStartOrder& order = Scenes::GameStartOrder();
    for (const auto* row : {&order.loadManager, &order.gameCore, &order.gameplayEconomy,
                            &order.gameplayElements, &order.gameplayInterface}) {
        for (const auto& step : *row) {
            EXPECT_TRUE(static_cast<bool>(step.instance)) << step.name;
        }
    }
    EXPECT_TRUE(static_cast<bool>(order.loadResources));
    std::vector<std::string> names;
    for (const auto& step : order.loadManager) {
        names.emplace_back(step.name);
    }
    EXPECT_THAT(names, ElementsAreArray(kStartOrderNames));
}

TEST_F(GameFixture, BootLogsStartThenEveryManagerInTheTablesOrder) {
    BootStartupScene();
    Step(20);
    ASSERT_TRUE(GameManager::IsInitialized());
    EXPECT_TRUE(GameManager::IsEnable_Focus());
    auto lines = Messages();
    auto start = std::find(lines.begin(), lines.end(), "Start GameManager");
    // Has to stop the test on failure, because the range below starts at this iterator and log
    // lines before it must not count.
    ASSERT_NE(start, lines.end());
    EXPECT_THAT(LoadManagerSteps({start, lines.end()}), ElementsAreArray(kStartOrderNames));
    EXPECT_EQ(Count("LoadManager: GameCoreManager"), 1);
    ASSERT_NE(MyManager::GameCore::GameCoreManager::Instance(), nullptr);
    EXPECT_TRUE(MyManager::GameCore::GameCoreManager::Instance()->IsInitialized());
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
}

TEST_F(GameFixture, DebugSwitchOffSilencesTheDiagnostics) {
    BootStartupScene({.isEnableDebug = false});
    Step(20);
    // Proves that start-up did finish, so the zero counts below come from the switch and not from
    // a boot that failed. The same GameCoreManager line is counted once in the test with
    // diagnostics on.
    ASSERT_TRUE(GameManager::IsInitialized());
    EXPECT_EQ(Count("Start GameManager"), 0);
    EXPECT_EQ(Count("LoadManager: GameCoreManager"), 0);
    EXPECT_FALSE(GameManager::IsEnable_Debug());
}

TEST_F(GameFixture, ABuiltManagerMissingFromTheSceneStopsTheSequenceAtItsStep) {
    // A scene with the game manager and the managers before the core manager, but without it.
    auto* root = Engine::GameObject::Create("GameManager");
    auto* game = root->AddComponent<GameManager>();
    // Both fields are set before the first Step, because Start runs there and needs to find them
    // in place.
    game->_usedGameLoader = false;
    game->_managerStartOrder = &Scenes::GameStartOrder();
    Scenes::AddSaveDataManagers(root);
    Scenes::AddServiceManagers(root);
    Scenes::AddAdsManager(root);
    Scenes::AddStoreAndHouseAds(root);
    Scenes::AddEconomyManagers(root);
    Step(5);
    EXPECT_FALSE(GameManager::IsInitialized());
    EXPECT_FALSE(GameManager::IsEnable_Focus());
    auto errors = MessagesOf(Engine::LogType::Error);
    // Exactly one error is expected: the sequence stops at the first missing manager, so later
    // steps add no errors of their own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("(GameCoreManager.Instance == null)"), std::string::npos);
    auto steps = LoadManagerSteps(Messages());
    // The first four names end with GameSettingManager. GameCoreManager is the fifth, and its
    // failed step must not leave a line that names it as started.
    EXPECT_THAT(steps, ElementsAreArray(kStartOrderNames.begin(), kStartOrderNames.begin() + 4))
        << "nothing after the missing manager's step runs";
}

TEST_F(GameFixture, WithoutALoaderTheGameStartsByItselfOnceTheItemDescriptionsAreIn) {
    auto* root = Engine::GameObject::Create("GameManager");
    auto* game = root->AddComponent<GameManager>();
    game->_usedGameLoader = false;
    game->_managerStartOrder = &Scenes::GameStartOrder();
    Scenes::AddSaveDataManagers(root);
    Scenes::AddServiceManagers(root);
    Scenes::AddAdsManager(root);
    Scenes::AddStoreAndHouseAds(root);
    // This child object holds the core manager that the previous test leaves out, so here the
    // sequence can run to its end.
    auto* core = Engine::GameObject::Create("Core", root->transform());
    core->AddComponent<MyManager::GameCore::GameCoreManager>();
    Scenes::AddEconomyManagers(core);
    Step();  // Start: the routine waits one frame
    EXPECT_FALSE(GameManager::IsInitialized());
    // The descriptions load on the main thread, a frame at a time.
    for (int frame = 0; frame < 5 && !GameManager::IsInitialized(); ++frame) {
        Step();
    }
    EXPECT_TRUE(GameManager::IsInitialized());
}

TEST_F(GameFixture, ReloadingTheStartupSceneKeepsTheFirstGameManager) {
    BootStartupScene();
    Step(20);
    GameManager* first = GameManager::Instance();
    ASSERT_TRUE(GameManager::IsInitialized());
    Engine::SceneManager::LoadScene(Scenes::kStartupSceneIndex);
    Step(20);
    // The second load brings in another start-up scene, yet the instance must still be the same
    // object and its start-up must not repeat: the log line count stays at 1 over both loads.
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_TRUE(GameManager::IsInitialized());
    EXPECT_EQ(Count("LoadManager: GameCoreManager"), 1) << "LoadManager ran again";
    int managers = 0;
    for (Engine::GameObject* root : runtime_->RootObjects()) {
        // The comparison adds 1 for a root object that carries a GameManager and 0 otherwise.
        // Children are not searched, so the surviving manager has to sit on a root object.
        managers += root->GetComponent<GameManager>() != nullptr;
    }
    EXPECT_EQ(managers, 1);
}

TEST_F(GameFixture, FocusPassOnIsSwallowedOnceAfterDisableFocus) {
    BootStartupScene();
    Step(20);
    int gained = 0;
    int lost = 0;
    // The tokens are declared after the counters and so are destroyed before them, which matters
    // because the callbacks hold the counters by reference.
    auto gainedToken = GameManager::OnApplicationFocus_True.Subscribe([&] { ++gained; });
    auto lostToken = GameManager::OnApplicationFocus_False.Subscribe([&] { ++lost; });

    // Only the return of focus is swallowed, while the loss is still reported. After the first
    // round lost is 1 and gained is 0, and that return arms focus again, so the second round gives
    // 2 and 1.
    GameManager::DisableFocus();  // an advert takes the foreground
    runtime_->SetFocus(false);
    runtime_->SetFocus(true);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 0) << "returning from an advert is not the player coming back";
    EXPECT_TRUE(GameManager::IsEnable_Focus());
    runtime_->SetFocus(false);
    runtime_->SetFocus(true);
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(gained, 1);
}

TEST_F(GameFixture, FocusBeforeStartUpAndAfterQuittingIsIgnored) {
    BootStartupScene();
    int lost = 0;
    auto token = GameManager::OnApplicationFocus_False.Subscribe([&] { ++lost; });
    // Only the boot frame has run, so start-up is not finished and the loss must not reach
    // subscribers.
    runtime_->SetFocus(false);
    EXPECT_EQ(lost, 0);
    Step(20);
    GameManager::QuitGame();
    EXPECT_TRUE(GameManager::IsQuitting());
    runtime_->SetFocus(false);
    EXPECT_EQ(lost, 0);
}

TEST_F(GameFixture, OpenUrlDisarmsFocusFirstAndOpensOneFrameLater) {
    BootStartupScene();
    Step(20);
    std::vector<std::string> opened;
    // Replaces the real opener with one that records the address, so no browser starts and the
    // text can be compared.
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return Engine::UrlError{};
    });
    GameManager::OpenURL(GameManager::GgGameLink());
    EXPECT_FALSE(GameManager::IsEnable_Focus());
    // The list must be empty here and hold one entry after the next Step, which shows that focus
    // is disarmed before the link opens and not as a result of it.
    EXPECT_TRUE(opened.empty());
    Step();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "https://play.google.com/store/apps/details?id=" + Engine::Application::identifier());
    Engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
