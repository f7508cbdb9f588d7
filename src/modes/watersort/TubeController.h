#pragma once

#include <cstdint>
#include <stack>
#include <vector>

#include "modes/watersort/InfoWt.h"
#include "modes/watersort/MoveInfo.h"
#include "modes/watersort/WaterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Tube;

// The rule keeper and tap handler of one water-sort level: the first tap lifts a tube, the
// second pours it into the tube tapped (or lowers it); it keeps the undo stack, shows the extra
// tube, runs the win test after a fill and the pour sound.
class TubeController : public Engine::Component {
  public:
    static TubeController* Instance() { return instance_; }

    int32_t totalWaterPerTube = 4;
    // The level's tubes; the last one is the extra tube, hidden until ShowSubTube.
    std::vector<Tube*> listTube;
    std::vector<InfoWt> listWtInit;
    int lay = ~0;  // physics layers of the tube colliders
    WaterData waterData;
    bool isShowSubTube = false;
    // The level has an extra tube (the last of listTube).
    bool hasSubTube = true;
    bool isClick = false;
    Tube* currentTube = nullptr;
    std::vector<Engine::Vector2> listPosAfterShow;
    std::vector<MoveInfo> stackMove;  // newest last

    void CheckWin();
    void Undo();
    void ShowSubTube();
    void ChangeSpriteAllTube(int id);
    void PlayPourSfx();
    void EndPourSfx();
    bool IsTubePoured() const;

    // A tap at a world point, as the per-frame step hands it on (tests may call it).
    void Tap(Engine::Vector2 worldPoint);
    // The source of pour `moveId` arrived and moved `moved` units.
    void RecordMoved(int64_t moveId, int32_t moved);
    // A fill ended (the unwinnable-position watch looks again), and one completed its tube.
    void FillEnded(Tube* tube);
    void TubeCompleted(Tube* tube);
    // The contents of the tubes in play (the extra tube only once shown), for the solver.
    std::vector<std::vector<int32_t>> TubesInPlay() const;
    // Whether anything is under way (a pour, a fill, a lifted tube).
    bool IsBusy() const;
    // Draws the colour-blind symbols on every layer, or not.
    void SetColorBlind(bool on);

    std::string TypeName() const override { return "TubeController"; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Tube* TubeAt(Engine::Vector2 worldPoint) const;
    void Select(Tube* tube);
    void PourOrLower(Tube* target);

    static TubeController* instance_;
    int64_t nextMoveId_ = 1;
    std::vector<int64_t> moveIds_;  // beside stackMove
};
