#pragma once

#include <memory>
#include <string_view>

#include "core/Abstract/SingletonAbstract.h"
#include "persistence/GameRemote/GameRemoteData.h"

namespace MyManager::GameRemote {

// Answers the game's questions from the remote configuration: is a newer version out, may the
// rate popup show after this level.
class GameRemoteManager : public Abstract::SingletonAbstract<GameRemoteManager> {
  public:
    static bool IsInitialized();
    void LateStart() override;

    // Makes `gameRemoteData` the live record and saves it (when the data manager has started);
    // null is ignored.
    void Update_GameRemoteData(std::shared_ptr<GameRemoteData> gameRemoteData);

    // False only when the record's version parses and is newer than the running build's.
    bool IsLasestVersion() const;
    static bool IsLasestVersion(std::string_view applicationVersion,
                                const std::optional<std::string>& remoteVersion);
    // Whether the rate popup may follow the level at `levelIndex` (0-based): the player has not
    // rated yet, the current mode still has unplayed levels (the gameplay manager, which owns
    // the modes, says so) and the level's number is listed.
    bool CanShowRatePopup(int levelIndex, bool modeHasUnplayedLevels) const;
    // The remote pacing rule of interstitials for this player (buyers, players who watched a
    // rewarded advert since the last interstitial, everyone else each have their tables), given
    // the seconds since the last interstitial and whether gameplay is ready for one (the
    // gameplay manager, which sits above, says so). False while adverts are off and before this
    // manager has started.
    static bool CanShowAdInter_Handle(double secondsSinceLastShow, bool gameplayReady);

  protected:
    void LateAwake() override;

  private:
    bool _isInitialized = false;
};

}  // namespace MyManager::GameRemote
