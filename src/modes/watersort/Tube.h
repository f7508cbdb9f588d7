#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stack>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "rules/watersort/TubeRules.h"

namespace Engine {
class BoxCollider2D;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace Engine

class WaterElement;

// One glass tube of a water-sort level: its liquid (a stack of colour ids, bottom first), its
// rest position, and the pours it carries out as a source (fly over, tilt, drain, fly back) or
// receives as a target (the layers fill behind a surface wave).
class Tube : public Engine::Component {
  public:
    // Contents, bottom first; the top is the last pushed.
    std::vector<int32_t> waterList;
    // The four liquid layers, index 0 at the bottom.
    std::vector<WaterElement*> listWaterElements;
    Engine::Vector2 startPos;
    bool isMoving = false;   // on its way to a target as a source; the liquid has not left yet
    bool isPoured = false;   // receiving liquid (its fill is running)
    bool isWaiting = false;  // liquid handed over and not yet shown by a fill
    int32_t numberOfPouringTube = 0;
    bool isFullSameColor = false;
    std::function<void(bool)> callback;
    bool isRight = true;

    // Scene parts the pour animation moves and colours.
    Engine::LineRenderer* lr = nullptr;
    Engine::Transform* waveTrans = nullptr;
    // The node the liquid layers, the wave and the symbols are drawn under (liquid units).
    Engine::Transform* liquidTrans = nullptr;
    Engine::Transform* targetLineTrans = nullptr;
    Engine::Transform* leftTrans = nullptr;
    Engine::Transform* rightTrans = nullptr;
    Engine::SpriteRenderer* mask = nullptr;
    Engine::SpriteRenderer* waveSr = nullptr;
    Engine::SpriteRenderer* bgSr = nullptr;
    Engine::BoxCollider2D* collider = nullptr;
    // The symbol drawn on each layer in colour-blind mode, one per layer.
    std::vector<Engine::SpriteRenderer*> symbols;

    // Takes the scene position as the rest position and fills the tube (the first id ends at
    // the bottom).
    void SetUp(const std::vector<int32_t>& listWater);
    // Completion: exactly full with one colour, cached while the unit count is unchanged.
    bool Check();
    // Pour test against `otherTube`, answered through `callback`.
    void Check(Tube* otherTube, std::function<void(bool)> answer);
    // Lift a selected tube, and lower it again.
    void Active();
    void Deactive();
    // Starts a pour into `other` (the side is chosen by where the target stands); `moveId`
    // names the undo entry that learns how much liquid moved.
    void Pouring(Tube* other, int64_t moveId = 0);
    // The liquid arrives from `otherTube`: moves the top run and starts the fill. Returns the
    // units moved.
    int32_t Poured(Tube* otherTube);
    // An undo stops this tube's pour or fill; true when it was still on its way as a source.
    bool OnUndo(bool isPouredUndo, Tube* otherTube);
    // Gives back the liquid of an undone pour from `otherTube` (when it had moved).
    void PouredUndo(Tube* otherTube, bool isMovinggg, int32_t prev, int32_t moved);
    // A new rest position (the extra tube was shown); a tube under way takes it once home.
    void ChangePos(Engine::Vector2 pos);

    void SetColor();
    void SetColorElement(Engine::Color c, int i);
    void ChangeSpirte(int id);
    void ChangeLayerWhenActive();
    void ResetLayer();
    void ResetStateWaterElement();
    void ResetStateWaterAllElement();

    void ActiveWave(int ind);
    void ActiveWavePoured(int ind);
    void FollowWater(Engine::Vector2 from, Engine::Vector2 to, Engine::Transform* t);
    void FollowWaterRight(Engine::Vector2 from, Engine::Vector2 to, Engine::Transform* t);
    void FollowWaterPoured();
    void SetWaterWavePos(float yPos);
    void DeactiveWave();
    void ActiveLine(Engine::Vector3 fromPos, Engine::Vector3 toPos, Engine::Color co);
    void DeactiveLine();

    // Whether a source at x `sourceX` pours into a target at x `targetX` from the target's left
    // (tilting clockwise): a target near the right edge always is, one near the left edge never.
    static bool PoursFromTheLeft(float targetX, float sourceX);

    // The tilting part (first child of the tube).
    Engine::Transform* Glass() const;
    // The wave animation's last trigger ("Pouring", "Poured"), for the scene dump and tests.
    const std::string& WaveTrigger() const { return waveTrigger_; }
    // Whether a pour of this tube (as source) is between its start and its return home.
    bool IsPourRunning() const { return pourRunning_; }
    // Whether the colour-blind symbols are drawn.
    void ShowSymbols(bool show);

    std::string TypeName() const override { return "Tube"; }

  private:
    Engine::Routine DoPouring(Tube* other, int64_t moveId, bool right);
    Engine::Routine DoPoured(Tube* otherTube, int fromIndex);
    Engine::Routine DoFillLayer(int j);
    // Turns the tilting part by `degrees` about `lip` (in the tube's space).
    void TurnAbout(Engine::Transform* lip, float degrees);
    void StopEverything();
    Engine::Color ColorOf(int32_t id) const;
    void PlaceLips();
    void StandAtRest();
    void Home();

    bool raised_ = false;
    bool pourRunning_ = false;
    bool symbolsShown_ = false;
    std::optional<Engine::Vector2> pendingPos_;
    Tube* pouringInto_ = nullptr;  // the target this tube is flowing into, while it flows
    std::string waveTrigger_;
};
