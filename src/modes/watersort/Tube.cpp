/*
 * Keeps one tube's liquid list and animates its selection, its pours into other tubes and its
 * filling. A pour is two coroutines: DoPouring flies the source over, and on arrival calls Poured
 * on the target, which moves the units between the lists at once and starts DoPoured to show them
 * layer by layer. The lists are therefore ahead of the picture while liquid flows. An undo stops
 * the coroutines, stands the tube at rest and repaints both tubes from their lists.
 */
#include "modes/watersort/Tube.h"

#include <algorithm>
#include <cmath>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/WaterElement.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Waits.h"
#include "platform/scene2d/LineRenderer.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"

namespace {

constexpr float kLipHeight = 0.78f;
// Added to the sorting orders while a tube is raised and taken off again later, so that it is
// drawn over its neighbours.
constexpr float kRaise = 50;
// One frame at 60 frames per second, as the pour's durations are written.
constexpr float kFrame = 0.0166f;
// Degrees per 60 Hz frame; over the 25 frames of the bottom layer this adds about 10.4 degrees.
constexpr float kTiltPerDrainFrame = 0.4166f;
constexpr float kBottomFrames = 25.0f;

GamePlayController_WaterSort* Mode() {
    return GamePlayController_WaterSort::Instance();
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// The glass is the first child: it does the tilting, while the tube's own transform only travels.
Engine::Transform* Tube::Glass() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

Engine::Color Tube::ColorOf(int32_t id) const {
    const auto* mode = Mode();
    // An id outside the colour table gives a clear colour instead of reading past its end.
    if (mode == nullptr || id < 0 ||
        id >= static_cast<int32_t>(mode->waterData.listTypeOfWaters.size())) {
        return Engine::Color::clear();
    }
    return mode->waterData.listTypeOfWaters[static_cast<std::size_t>(id)].color;
}

void Tube::PlaceLips() {
    // The lips mirror the pour offset: a source parked 0.127 left of the target has its right lip,
    // at +0.127, straight above the target's middle.
    const float x = Mode() ? Mode()->localPosPourLeft.x : 0.127f;
    if (leftTrans != nullptr) {
        leftTrans->SetLocalPosition({-x, kLipHeight, 0.0f});
    }
    if (rightTrans != nullptr) {
        rightTrans->SetLocalPosition({x, kLipHeight, 0.0f});
    }
}

void Tube::SetUp(const std::vector<int32_t>& listWater) {
    // Taken from where the tube stands now, so it must be placed before SetUp is called.
    startPos = Flat(transform()->position());
    waterList = listWater;
    SetColor();
    ResetStateWaterAllElement();
    PlaceLips();
    ChangeSpirte(Mode() ? Mode()->currentSkin : 0);
}

bool Tube::Check() {
    const int32_t capacity = TubeController::Instance()
                                 ? TubeController::Instance()->totalWaterPerTube
                                 : WaterSort::kDefaultCapacity;
    if (static_cast<int32_t>(waterList.size()) != capacity) {
        isFullSameColor = false;
        return false;
    }
    // The cached answer holds only while the list is unchanged, so Poured and PouredUndo clear it.
    // A tube that gave units away is no longer full, and the size test above clears it there.
    if (isFullSameColor) {
        return true;
    }
    isFullSameColor = WaterSort::IsComplete(waterList, capacity);
    return isFullSameColor;
}

// Answers through the callback before returning; a null target or the tube itself is answered with
// false.
void Tube::Check(Tube* otherTube, std::function<void(bool)> answer) {
    callback = std::move(answer);
    const int32_t capacity = TubeController::Instance()
                                 ? TubeController::Instance()->totalWaterPerTube
                                 : WaterSort::kDefaultCapacity;
    const bool legal = otherTube != nullptr && otherTube != this &&
                       WaterSort::CanPour(waterList, otherTube->waterList, capacity);
    if (callback) {
        callback(legal);
    }
}

void Tube::Active() {
    // A lift and a lowering in quick succession would otherwise pull the tube both ways. The goal
    // is worked out from startPos, not from the current height, so repeated selection does not
    // make the tube creep upwards.
    Engine::Tween::KillTweensOf(transform());
    const float lift = Mode() ? Mode()->localPosPourLeft.y : 0.4f;
    Engine::Tween::Move(transform(), {startPos.x, startPos.y + lift, 0.0f}, 0.3f).SetLink(this);
    ChangeLayerWhenActive();
}

void Tube::Deactive() {
    Engine::Tween::KillTweensOf(transform());
    Engine::Tween::Move(transform(), {startPos.x, startPos.y, 0.0f}, 0.3f).SetLink(this);
    ResetLayer();
}

void Tube::Pouring(Tube* other, int64_t moveId) {
    Engine::Tween::KillTweensOf(transform());
    // Off for the whole pour, so the flying tube cannot be hit; Home turns it on again, or
    // PouredUndo after an undo.
    if (collider != nullptr) {
        collider->SetEnabled(false);
    }
    const bool right =
        PoursFromTheLeft(other->transform()->position().x, transform()->position().x);
    isRight = right;
    StartCoroutine(DoPouring(other, moveId, right));
}

bool Tube::PoursFromTheLeft(float targetX, float sourceX) {
    const float x = targetX;
    const float s = sourceX;
    // Past 1.3 on either side the target alone decides, so the source leans in from the middle of
    // the board. Between them the source stays on the side it comes from. A target at 1.5 gives
    // true even for a source at 2.0; a target at 0.5 with a source at 1.0 gives false. In the same
    // column, x up to 0 gives true.
    return x > 1.3f || (x >= -1.3f && (x > s || (x == s && x <= 0.0f)));
}

void Tube::TurnAbout(Engine::Transform* lip, float degrees) {
    Engine::Transform* glass = Glass();
    if (glass == nullptr || lip == nullptr) {
        return;
    }
    // The lip's position in the tube's space stays put while the glass turns about it.
    const Engine::Vector3 pivot = transform()->InverseTransformPoint(lip->position());
    // Turning alone would swing the lip away, so the glass is moved round it by the same angle. A
    // turn of -90 degrees about a lip at (0.127, 0.78) takes the glass from (0, 0) to (-0.653,
    // 0.907).
    const Engine::Vector3 p = glass->localPosition() - pivot;
    const float rad = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(rad);
    const float sn = std::sin(rad);
    glass->SetLocalPosition(pivot + Engine::Vector3{p.x * c - p.y * sn, p.x * sn + p.y * c, p.z});
    Engine::Vector3 euler = glass->localEulerAngles();
    euler.z += degrees;
    glass->SetLocalEulerAngles(euler);
}

Engine::Routine Tube::DoPouring(Tube* other, int64_t moveId, bool right) {
    auto* mode = Mode();
    auto* controller = TubeController::Instance();
    const float tau = mode ? mode->timeMoving : 0.8f;
    const float pourSpeed = mode ? mode->pourSpeed : 0.04f;
    const int capacity = controller ? controller->totalWaterPerTube : WaterSort::kDefaultCapacity;
    const Engine::Vector3 offset =
        right ? (mode ? mode->localPosPourRight : Engine::Vector3{-0.127f, 0.4f, 0})
              : (mode ? mode->localPosPourLeft : Engine::Vector3{0.127f, 0.4f, 0});
    const float sign = right ? -1.0f : 1.0f;  // clockwise towards a target on the right
    Engine::Transform* lip = right ? rightTrans : leftTrans;
    // Counted before the handover, which shortens waterList; n - 1 stays the index of the old top
    // layer throughout.
    const int n = static_cast<int>(waterList.size());

    pourRunning_ = true;
    isMoving = true;
    const Engine::Vector3 p = other->transform()->position() + offset;
    // The emptier the tube, the steeper the tilt that brings liquid to the lip: with capacity 4,
    // three units give 60 degrees and one unit gives 80. The drain adds to A, so the return knows
    // how much tilt to take back.
    float A = static_cast<float>((capacity - n) * 10 + 50);
    const float tiltRate = A / tau;
    // The slant of the liquid per 60 Hz frame, adding up to capacity - n + 1 over the travel time.
    // With capacity 4, three units and 0.8 s it is 2 / 0.8 * 0.0166 = 0.0415.
    const float r = static_cast<float>(capacity - n + 1) / tau * kFrame;

    // Approach: fly beside the target while tilting about the lip, at the speed that covers
    // the whole way in the travel time.
    const float distanceThere = Engine::Vector3::Distance(transform()->position(), p);
    for (;;) {
        const float f = GamePlayController_WaterSort::FrameScale();
        const Engine::Vector3 here = transform()->position();
        const float distance = Engine::Vector3::Distance(here, p);
        const float stepLength = distanceThere / tau * kFrame * f;
        // Stops before the step that would reach or pass the target; the code after the loop sets
        // the exact place. The small limit also keeps a near-zero vector from being normalized.
        if (distance <= 1e-5f || stepLength >= distance) {
            break;
        }
        transform()->SetPosition(here + (p - here).normalized() * stepLength);
        TurnAbout(lip, sign * tiltRate * Engine::Time::deltaTime());
        const float rs = r * f;
        if (!listWaterElements.empty()) {
            right ? listWaterElements[0]->ChangeSplineBot(rs)
                  : listWaterElements[0]->ChangeSplineBotLeft(rs);
        }
        for (int k = 1; k < n; ++k) {
            right ? listWaterElements[k]->ChangeSplinePos(rs)
                  : listWaterElements[k]->ChangeSplinePosLeft(rs);
        }
        co_await Engine::WaitForFrame{};
    }

    // Arrival: the stream starts and the liquid is handed over.
    transform()->SetPosition(p);
    if (Engine::Transform* glass = Glass()) {
        // Steps summed from frame times rarely end exactly on A, so the rest is turned now: at
        // -57.5 degrees with a goal of -60, another -2.5.
        const float now = glass->localEulerAngles().z;
        TurnAbout(lip, sign * A - now);
    }
    // No co_await lies between this line and the Poured call, so an undo finds either a tube still
    // flying with its units in place, or one that has landed and handed them over. OnUndo and
    // PouredUndo rely on that.
    isMoving = false;
    // Read before Poured takes these units off the list.
    const Engine::Color flowing = n > 0 ? ColorOf(waterList.back()) : Engine::Color::clear();
    if (lip != nullptr && other->targetLineTrans != nullptr) {
        ActiveLine(lip->position(), other->targetLineTrans->position(), flowing);
    }
    ActiveWave(std::max(0, n - 1));
    const int32_t moved = other->Poured(this);
    if (controller != nullptr) {
        controller->RecordMoved(moveId, moved);
    }
    // The count sets how fast the target's wave climbs. pouringInto_ remembers who was counted, so
    // that OnUndo can take it back if the pour is cut short.
    other->numberOfPouringTube++;
    pouringInto_ = other;

    // Drain the layers that left, top first; the tilt deepens as they go.
    float m = 0.0f;
    // Three units of which two left give newTop 0, so layers 2 and 1 drain. If another pour filled
    // the target first, nothing left, newTop is n - 1 and the loop does not run.
    const int newTop = static_cast<int>(waterList.size()) - 1;
    for (int i = n - 1; i > newTop; --i) {
        WaterElement* layer = listWaterElements[i];
        layer->isWaiting = true;
        if (i > 0) {
            // Swapping points 1 with 2 and 0 with 3 lets one loop serve both sides. The layer
            // collapses as p3 climbs towards p2 while p1 sinks at the far side.
            const int p2 = right ? 2 : 1;
            const int p3 = right ? 3 : 0;
            const int p1 = right ? 1 : 2;
            const int p0 = right ? 0 : 3;
            while (layer->spline[p3].y + pourSpeed < layer->spline[p2].y) {
                const float f = GamePlayController_WaterSort::FrameScale();
                // The cap makes a long frame end exactly pourSpeed short of p2: with a gap of 0.1,
                // pourSpeed 0.04 and f = 2, the step is 0.06 and not 0.08.
                const float step =
                    std::min(pourSpeed * f, layer->spline[p2].y - layer->spline[p3].y - pourSpeed);
                layer->spline[p1].y -= step;
                layer->spline[p3].y += step;
                // The layers below rise on the pouring side by the same step, so no gap opens
                // under the draining one. The bottom layer raises one point only, the others two.
                listWaterElements[0]->Raise(right ? 2 : 1, step);
                for (int k = i - 1; k >= 1; --k) {
                    listWaterElements[k]->Raise(right ? 2 : 1, step);
                    listWaterElements[k]->Raise(right ? 3 : 0, step);
                    listWaterElements[k]->Apply();
                }
                listWaterElements[0]->Apply();
                // Takes the corner from the layer below, which keeps the seam between them closed.
                layer->spline[p0] = listWaterElements[i - 1]->spline[p1];
                layer->Apply();
                TurnAbout(lip, sign * kTiltPerDrainFrame * f);
                A += kTiltPerDrainFrame * f;
                m += pourSpeed * f;
                const Engine::Vector2 from = layer->spline[p2];
                const Engine::Vector2 to = layer->spline[p1];
                right ? FollowWaterRight(from, to, liquidTrans)
                      : FollowWater(from, to, liquidTrans);
                co_await Engine::WaitForFrame{};
            }
            layer->SetColor(mode ? mode->emptyColor : Engine::Color::clear());
        } else {
            // The bottom layer has no layer under it to follow, so its points move at fixed rates.
            // Capping f at the frames left makes the totals the same at any frame rate: 25 * 0.056
            // = 1.4 sideways and 25 * 0.12 = 3 upwards.
            for (float done = 0.0f; done < kBottomFrames;) {
                const float f =
                    std::min(GamePlayController_WaterSort::FrameScale(), kBottomFrames - done);
                done += f;
                if (right) {
                    layer->spline[1].x += 0.056f * f;
                    layer->spline[2].y += 0.12f * f;
                } else {
                    layer->spline[2].x -= 0.056f * f;
                    layer->spline[1].y += 0.12f * f;
                }
                layer->Apply();
                TurnAbout(lip, sign * kTiltPerDrainFrame * f);
                A += kTiltPerDrainFrame * f;
                if (!right) {
                    m += pourSpeed * f;
                }
                const Engine::Vector2 from = layer->spline[right ? 2 : 1];
                const Engine::Vector2 to = layer->spline[right ? 1 : 2];
                right ? FollowWaterRight(from, to, liquidTrans)
                      : FollowWater(from, to, liquidTrans);
                co_await Engine::WaitForFrame{};
            }
            layer->SetColor(mode ? mode->emptyColor : Engine::Color::clear());
            if (right) {
                m += pourSpeed;
            }
        }
        layer->isWaiting = false;
        if (!right) {
            A += 10.0f;  // a left-hand pour comes back a little faster per layer it gave
        }
    }

    // End of flow.
    other->numberOfPouringTube = std::max(0, other->numberOfPouringTube - 1);
    // Cleared together with the count, or a later undo would subtract this pour a second time.
    pouringInto_ = nullptr;
    DeactiveLine();
    DeactiveWave();
    if (!right) {
        co_await Engine::WaitForFrame{};
    }

    // Return home upright.
    const Engine::Vector3 home{startPos.x, startPos.y, 0.0f};
    // Spreads the whole tilt, drain included, over the travel time: 60 degrees in 0.8 s is about
    // 1.25 per 60 Hz frame. u does the same for the rise gathered in m.
    const float returnTilt = A / tau * kFrame;
    const float u = m / tau * kFrame;
    const float distanceHome = Engine::Vector3::Distance(transform()->position(), home);
    for (;;) {
        const float f = GamePlayController_WaterSort::FrameScale();
        const Engine::Vector3 here = transform()->position();
        const float distance = Engine::Vector3::Distance(here, home);
        const float stepLength = distanceHome / tau * kFrame * f;
        if (distance <= 1e-5f || stepLength >= distance) {
            break;
        }
        if (!listWaterElements.empty()) {
            WaterElement* bottom = listWaterElements[0];
            right ? bottom->ChangeSplineBot(-r * f) : bottom->ChangeSplineBotLeft(-r * f);
            bottom->Raise(right ? 2 : 1, -u * f);
            bottom->Apply();
        }
        // Runs to the old count n, because the layers that have drained were slanted on the way
        // there as well.
        for (int k = 1; k < n; ++k) {
            right ? listWaterElements[k]->ChangeSplinePos(-r * f)
                  : listWaterElements[k]->ChangeSplinePosLeft(-r * f);
            listWaterElements[k]->Raise(right ? 2 : 1, -u * f);
            listWaterElements[k]->Raise(right ? 3 : 0, -u * f);
            listWaterElements[k]->Apply();
        }
        transform()->SetPosition(here + (home - here).normalized() * stepLength);
        if (Engine::Transform* glass = Glass()) {
            const float z = glass->localEulerAngles().z;
            // z * sign is the lean still left towards the pouring side; the cap keeps the last
            // step from swinging past upright.
            if (z * sign > 0.0f) {
                TurnAbout(lip, -sign * std::min(returnTilt * f, z * sign));
            }
        }
        co_await Engine::WaitForFrame{};
    }
    Home();
}

// Back at the tube's place (the one a layout change left for it, if any), upright.
void Tube::StandAtRest() {
    if (pendingPos_) {
        startPos = *pendingPos_;
        pendingPos_.reset();
    }
    transform()->SetPosition({startPos.x, startPos.y, 0.0f});
    // TurnAbout shifts the glass as well as turning it, so both the angle and the offset are
    // cleared.
    if (Engine::Transform* glass = Glass()) {
        glass->SetLocalEulerAngles({});
        glass->SetLocalPosition({});
    }
}

// The end of a pour that ran its course. Only layers still holding liquid get their rest shape
// here; the drained ones already have the empty colour.
void Tube::Home() {
    StandAtRest();
    ResetStateWaterElement();
    ResetLayer();
    if (collider != nullptr) {
        collider->SetEnabled(true);
    }
    pourRunning_ = false;
}

int32_t Tube::Poured(Tube* otherTube) {
    isWaiting = true;
    // Taken before the units arrive, so it is the first layer the fill has to show.
    const int fromIndex = static_cast<int>(waterList.size());
    const int32_t capacity = TubeController::Instance()
                                 ? TubeController::Instance()->totalWaterPerTube
                                 : WaterSort::kDefaultCapacity;
    const int32_t moved = WaterSort::PourInto(otherTube->waterList, waterList, capacity);
    isFullSameColor = false;
    // When a second source arrives during a fill, no new coroutine starts: the running one
    // compares with the list's size at each layer and so goes on into the added units.
    if (!isPoured) {
        isPoured = true;
        StartCoroutine(DoPoured(otherTube, fromIndex));
    }
    return moved;
}

Engine::Routine Tube::DoPoured(Tube* otherTube, int fromIndex) {
    co_await Engine::WaitUntil{[otherTube] { return !otherTube->isMoving; }};
    isWaiting = false;
    if (auto* controller = TubeController::Instance()) {
        controller->PlayPourSfx();
    }
    ActiveWavePoured(fromIndex);
    for (int j = fromIndex;
         j < static_cast<int>(waterList.size()) && j < static_cast<int>(listWaterElements.size());
         ++j) {
        // Poured sets this flag again when another source arrives during the fill, so it is
        // cleared at each layer.
        isWaiting = false;
        WaterElement* layer = listWaterElements[j];
        // Set before the layer's coroutine starts and waited on until it drops, so the layers fill
        // one after another from the bottom up.
        layer->isWaiting = true;
        layer->StartCoroutine(layer->DoPoured(ColorOf(waterList[j]), this));
        co_await Engine::WaitUntil{[layer] { return !layer->isWaiting; }};
    }
    DeactiveWave();
    // Cleared before the controller is told, so that it finds this tube at rest. No co_await
    // follows the loop, so units cannot slip in between its last test and this line.
    isPoured = false;
    isWaiting = false;
    if (auto* controller = TubeController::Instance()) {
        controller->EndPourSfx();
        // Only a fill that completes a tube asks for the win check; FillEnded is reported either
        // way.
        if (Check()) {
            controller->TubeCompleted(this);
            controller->CheckWin();
        }
        controller->FillEnded(this);
    }
}

void Tube::StopEverything() {
    StopAllCoroutines();
    // The fill animations run as coroutines of the layers, so stopping the tube's own would leave
    // them going. Their flags are dropped because nothing else will do it now.
    for (WaterElement* layer : listWaterElements) {
        layer->StopAllCoroutines();
        layer->isWaiting = false;
    }
    Engine::Tween::KillTweensOf(transform());
}

bool Tube::OnUndo(bool /*isPouredUndo*/, Tube* otherTube) {
    // Both flags are read before they are reset. The result tells whether the source was still on
    // its way, which is the case where no units had moved yet.
    const bool wasMoving = isMoving;
    const bool interrupted = pourRunning_;
    StopEverything();
    // A pour stopped while draining does not reach the line that lowers the target's count, so it
    // is lowered here.
    if (pouringInto_ != nullptr && pouringInto_ == otherTube) {
        pouringInto_->numberOfPouringTube = std::max(0, pouringInto_->numberOfPouringTube - 1);
    }
    pouringInto_ = nullptr;
    isMoving = false;
    isPoured = false;
    // A fill the undo stopped never shows its units; the tube must stay selectable.
    isWaiting = false;
    StandAtRest();
    DeactiveLine();
    DeactiveWave();
    if (interrupted) {
        ResetLayer();
    }
    pourRunning_ = false;
    return wasMoving;
}

void Tube::PouredUndo(Tube* otherTube, bool isMovinggg, int32_t prev, int32_t moved) {
    if (collider != nullptr) {
        collider->SetEnabled(true);
    }
    // This tube is the source. If it was still flying, the lists were never changed and only the
    // picture needs resetting; otherwise the units go back. For a pour of two out of three, prev
    // is 3 and moved is 2.
    if (!isMovinggg) {
        WaterSort::UndoPour(waterList, otherTube->waterList, prev, moved);
    }
    isFullSameColor = false;
    otherTube->isFullSameColor = false;
    // Repainting comes after the lists are restored, since the colours are read from them.
    SetColor();
    otherTube->SetColor();
    ResetStateWaterAllElement();
    otherTube->ResetStateWaterAllElement();
}

void Tube::ChangePos(Engine::Vector2 pos) {
    // The flight's step length rests on the distance measured at its start, so a pouring tube is
    // not moved. The new place waits for StandAtRest, and a later change replaces an earlier one.
    if (pourRunning_ || isMoving) {
        pendingPos_ = pos;
        return;
    }
    Engine::Tween::KillTweensOf(transform());
    startPos = pos;
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    ResetLayer();
}

// Layer j shows unit j of waterList, bottom first; layers above the liquid get the empty colour
// and their symbols are switched off.
void Tube::SetColor() {
    const Engine::Color empty = Mode() ? Mode()->emptyColor : Engine::Color::clear();
    for (std::size_t j = 0; j < listWaterElements.size(); ++j) {
        const bool filled = j < waterList.size();
        listWaterElements[j]->SetColor(filled ? ColorOf(waterList[j]) : empty);
        if (j < symbols.size() && symbols[j] != nullptr) {
            const auto* mode = Mode();
            if (filled && mode != nullptr && waterList[j] >= 0 &&
                waterList[j] < static_cast<int32_t>(mode->waterData.listTypeOfWaters.size())) {
                symbols[j]->sprite = mode->waterData.listTypeOfWaters[waterList[j]].symbol;
            }
            symbols[j]->SetEnabled(filled && symbolsShown_);
        }
    }
}

void Tube::ShowSymbols(bool show) {
    symbolsShown_ = show;
    SetColor();
}

void Tube::SetColorElement(Engine::Color c, int i) {
    if (i >= 0 && i < static_cast<int>(listWaterElements.size())) {
        listWaterElements[i]->SetColor(c);
    }
}

void Tube::ChangeSpirte(int id) {
    PlaceLips();
    const auto* mode = Mode();
    if (mode == nullptr) {
        return;
    }
    const auto& bodies = mode->waterData.listBgSprites;
    const auto& masks = mode->waterData.listMaskSprites;
    // The two sprite lists are tested apart, as their lengths may differ; an id outside a list
    // leaves that sprite as it was.
    if (bgSr != nullptr && id >= 0 && id < static_cast<int>(bodies.size())) {
        bgSr->sprite = bodies[id];
    }
    if (mask != nullptr && id >= 0 && id < static_cast<int>(masks.size())) {
        mask->sprite = masks[id];
    }
}

void Tube::ChangeLayerWhenActive() {
    // Keeps the raise from being added twice: an order of 3 becomes 53 and stays there until
    // ResetLayer.
    if (raised_) {
        return;
    }
    raised_ = true;
    for (WaterElement* layer : listWaterElements) {
        if (auto* shape = layer->GetComponent<Engine::ShapeRenderer>()) {
            shape->sortingOrder += kRaise;
        }
    }
    for (auto* renderer : {mask, waveSr, bgSr}) {
        if (renderer != nullptr) {
            renderer->sortingOrder += kRaise;
        }
    }
    for (auto* symbol : symbols) {
        symbol->sortingOrder += kRaise;
    }
    if (lr != nullptr) {
        lr->sortingOrder += kRaise;
    }
}

// Must undo ChangeLayerWhenActive renderer by renderer, or the sorting orders would drift with
// each selection.
void Tube::ResetLayer() {
    if (!raised_) {
        return;
    }
    raised_ = false;
    for (WaterElement* layer : listWaterElements) {
        if (auto* shape = layer->GetComponent<Engine::ShapeRenderer>()) {
            shape->sortingOrder -= kRaise;
        }
    }
    for (auto* renderer : {mask, waveSr, bgSr}) {
        if (renderer != nullptr) {
            renderer->sortingOrder -= kRaise;
        }
    }
    for (auto* symbol : symbols) {
        symbol->sortingOrder -= kRaise;
    }
    if (lr != nullptr) {
        lr->sortingOrder -= kRaise;
    }
}

void Tube::ResetStateWaterElement() {
    for (std::size_t j = 0; j < listWaterElements.size() && j < waterList.size(); ++j) {
        listWaterElements[j]->SetWaterElement();
    }
}

void Tube::ResetStateWaterAllElement() {
    for (WaterElement* layer : listWaterElements) {
        layer->SetWaterElement();
    }
}

void Tube::ActiveWave(int ind) {
    if (waveTrans == nullptr || ind < 0 || ind >= static_cast<int>(listWaterElements.size())) {
        return;
    }
    waveTrans->SetLocalPosition({0.0f, listWaterElements[ind]->topPos - 0.05f, 0.0f});
    if (waveSr != nullptr) {
        // Taken from the layer as painted, which here still shows the liquid about to leave.
        waveSr->color = listWaterElements[ind]->Color();
    }
    waveTrans->gameObject()->SetActive(true);
    waveTrigger_ = "Pouring";
}

void Tube::ActiveWavePoured(int ind) {
    if (waveTrans == nullptr || listWaterElements.empty()) {
        return;
    }
    // A target that was already full gives an index one past the last layer, hence the clamp.
    const int at = std::clamp(ind, 0, static_cast<int>(listWaterElements.size()) - 1);
    const float y = ind == 0 ? -1.55f : listWaterElements[at]->botPos - 0.05f;
    waveTrans->SetLocalPosition({0.0f, y, 0.0f});
    if (waveSr != nullptr && !waterList.empty()) {
        // The layer to be filled is not painted yet, so the colour comes from the list.
        waveSr->color = ColorOf(waterList.back());
    }
    // The wave may still be slanted from this tube's own last pour.
    waveTrans->SetEulerAngles({});
    waveTrans->gameObject()->SetActive(true);
    waveTrigger_ = "Poured";
}

void Tube::FollowWaterRight(Engine::Vector2 from, Engine::Vector2 to, Engine::Transform* t) {
    if (waveTrans == nullptr || t == nullptr) {
        return;
    }
    const Engine::Vector3 a = t->TransformPoint({from.x, from.y, 0.0f});
    const Engine::Vector3 b = t->TransformPoint({to.x, to.y, 0.0f});
    // The absolute values give an angle from 0 to 90 degrees, so the sign must come from the
    // caller's choice of method: positive here, negative in FollowWater. One unit across and one
    // down give 45 degrees.
    const float angle = std::atan2(std::abs(a.y - b.y), std::abs(a.x - b.x)) * 180.0f / 3.14159265f;
    waveTrans->SetEulerAngles({0.0f, 0.0f, angle});
    waveTrans->SetLocalPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f - 0.1f, 0.0f});
}

void Tube::FollowWater(Engine::Vector2 from, Engine::Vector2 to, Engine::Transform* t) {
    if (waveTrans == nullptr || t == nullptr) {
        return;
    }
    const Engine::Vector3 a = t->TransformPoint({from.x, from.y, 0.0f});
    const Engine::Vector3 b = t->TransformPoint({to.x, to.y, 0.0f});
    const float angle = std::atan2(std::abs(a.y - b.y), std::abs(a.x - b.x)) * 180.0f / 3.14159265f;
    waveTrans->SetEulerAngles({0.0f, 0.0f, -angle});
    waveTrans->SetLocalPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f - 0.1f, 0.0f});
}

void Tube::FollowWaterPoured() {
    if (waveTrans == nullptr) {
        return;
    }
    const float pourSpeed = Mode() ? Mode()->pourSpeed : 0.04f;
    Engine::Vector3 at = waveTrans->localPosition();
    // Two sources at pourSpeed 0.04 lift the wave 0.08 per 60 Hz frame. At least one is counted,
    // so it goes on climbing when the sources have left before the fill is shown.
    at.y += pourSpeed * static_cast<float>(std::max(1, numberOfPouringTube)) *
            GamePlayController_WaterSort::FrameScale();
    waveTrans->SetLocalPosition(at);
}

void Tube::SetWaterWavePos(float yPos) {
    if (waveTrans != nullptr) {
        waveTrans->SetLocalPosition({0.0f, yPos, 0.0f});
    }
}

void Tube::DeactiveWave() {
    if (waveSr != nullptr) {
        waveSr->color = Mode() ? Mode()->emptyColor : Engine::Color::clear();
    }
    if (waveTrans != nullptr) {
        waveTrans->gameObject()->SetActive(false);
    }
}

void Tube::ActiveLine(Engine::Vector3 fromPos, Engine::Vector3 toPos, Engine::Color co) {
    if (lr == nullptr) {
        return;
    }
    // The points are set once, on arrival. The source end can stay fixed because the glass tilts
    // about that very lip.
    lr->positions = {fromPos, toPos};
    lr->startColor = co;
    lr->endColor = co;
    lr->gameObject()->SetActive(true);
}

void Tube::DeactiveLine() {
    if (lr != nullptr) {
        lr->gameObject()->SetActive(false);
    }
}
