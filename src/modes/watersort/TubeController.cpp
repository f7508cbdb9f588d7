/*
 * Turns presses into a two-step select and pour, and keeps the history that lets pours be taken
 * back. A press becomes a world point, then a tube; the first tap lifts it, the second either
 * lowers it or starts a pour through the tube's own legality check. The amount poured is not known
 * at that moment, so it comes back later through RecordMoved under the move's id. The move entries
 * and their ids sit in two parallel vectors that must be pushed and popped together. Sounds, the
 * win and position changes are handed to the game mode, which is skipped when there is none.
 */
#include "modes/watersort/TubeController.h"

#include <algorithm>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/Tube.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/scene2d/Camera.h"

TubeController* TubeController::instance_ = nullptr;

void MoveInfo::SetInfo(Tube* fr, Tube* t) {
    from = fr;
    to = t;
    // Taken before the pour starts, so an undo knows how many units the source held; moved stays 0
    // until RecordMoved fills it in.
    preFrom = static_cast<int32_t>(fr->waterList.size());
    moved = 0;
}

void TubeController::Start() {
    instance_ = this;
    stackMove.clear();
    moveIds_.clear();
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        waterData = mode->waterData;
    }
    // Stops at the shorter list, so a tube without an initial entry gets no SetUp here.
    for (std::size_t i = 0; i < listTube.size() && i < listWtInit.size(); ++i) {
        listTube[i]->SetUp(listWtInit[i].listID);
    }
    SetColorBlind(GamePlayController_WaterSort::IsColorBlind());
}

void TubeController::OnDestroy() {
    // Leaves the pointer alone if another controller has registered itself in the meantime.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void TubeController::Update() {
    if (!Engine::Input::GetMouseButtonDown(0) || !GamePlayController_WaterSort::IsPlaying()) {
        return;
    }
    auto* mode = GamePlayController_WaterSort::Instance();
    if (mode != nullptr && mode->IsPointerOverUIObject()) {
        return;
    }
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const Engine::Vector2 screen = Engine::Input::mousePosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    Tap({world.x, world.y});
}

Tube* TubeController::TubeAt(Engine::Vector2 worldPoint) const {
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(worldPoint, lay);
    return hit != nullptr ? hit->GetComponent<Tube>() : nullptr;
}

void TubeController::Tap(Engine::Vector2 worldPoint) {
    Tube* tube = TubeAt(worldPoint);
    if (!isClick) {
        // With a tube lifted, a tap that hits no tube changes nothing and the tube stays up.
        Select(tube);
    } else if (tube != nullptr) {
        PourOrLower(tube);
    }
}

void TubeController::Select(Tube* tube) {
    if (tube == nullptr || tube->isPoured || tube->waterList.empty() || tube->isWaiting) {
        return;
    }
    currentTube = tube;
    tube->Active();
    isClick = true;
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->PlayAudio_("Tube Up");
        mode->OnTubeSelected();
    }
}

void TubeController::PourOrLower(Tube* target) {
    Tube* source = currentTube;
    // The selection is cleared before the outcome is known, so whichever branch follows, the next
    // tap counts as a first tap.
    isClick = false;
    currentTube = nullptr;
    if (source == nullptr) {
        return;
    }
    if (static_cast<int32_t>(target->waterList.size()) >= totalWaterPerTube || target == source) {
        source->Deactive();
        return;
    }
    source->Check(target, [this, source, target](bool legal) {
        if (!legal) {
            source->Deactive();
            return;
        }
        MoveInfo info;
        info.SetInfo(source, target);
        const int64_t id = nextMoveId_++;
        // Both vectors are filled before Pouring runs, so a report for this id finds its entry
        // however early it comes. An index could not serve as the name: after an undo the next
        // pour reuses the slot, but gets a new id.
        stackMove.push_back(info);
        moveIds_.push_back(id);
        source->Pouring(target, id);
        if (auto* mode = GamePlayController_WaterSort::Instance()) {
            mode->OnPourStarted();
        }
    });
}

void TubeController::RecordMoved(int64_t moveId, int32_t moved) {
    // Searches newest first; the test-then-decrement form visits 2, 1, 0 for three entries and is
    // skipped for none. An id already undone matches nothing, so a late report is dropped.
    for (std::size_t k = moveIds_.size(); k-- > 0;) {
        if (moveIds_[k] == moveId) {
            stackMove[k].moved = moved;
            return;
        }
    }
}

void TubeController::CheckWin() {
    for (Tube* tube : listTube) {
        // Empty tubes do not block the win; one that holds liquid must be full of a single colour.
        if (!tube->waterList.empty() && !tube->Check()) {
            return;
        }
    }
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->WinGame();
    }
}

void TubeController::Undo() {
    if (stackMove.empty()) {
        return;
    }
    // Copied, because pop_back destroys the entry.
    const MoveInfo info = stackMove.back();
    stackMove.pop_back();
    moveIds_.pop_back();
    EndPourSfx();
    // A lifted tube that took no part in the undone move stays selected.
    if (isClick && (currentTube == info.from || currentTube == info.to)) {
        isClick = false;
        currentTube = nullptr;
    }
    // The source's answer tells PouredUndo whether the liquid had left yet, so both tubes are
    // stopped before any contents are given back.
    const bool wasMoving = info.from->OnUndo(false, info.to);
    info.to->OnUndo(true, info.from);
    info.from->PouredUndo(info.to, wasMoving, info.preFrom, info.moved);
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->OnUndone();
    }
}

void TubeController::ShowSubTube() {
    if (isShowSubTube || !hasSubTube || listTube.empty()) {
        return;
    }
    // Set before the mode is notified, so TubesInPlay already counts the extra tube if asked
    // during that call.
    isShowSubTube = true;
    for (std::size_t i = 0; i < listTube.size() && i < listPosAfterShow.size(); ++i) {
        listTube[i]->ChangePos(listPosAfterShow[i]);
    }
    listTube.back()->gameObject()->SetActive(true);
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->OnPositionChanged();
    }
}

void TubeController::ChangeSpriteAllTube(int id) {
    for (Tube* tube : listTube) {
        tube->ChangeSpirte(id);
    }
}

void TubeController::PlayPourSfx() {
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->PlayPourSound();
    }
}

void TubeController::EndPourSfx() {
    // The sound goes on while at least one tube is still filling.
    if (IsTubePoured()) {
        return;
    }
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->StopPourSound();
    }
}

bool TubeController::IsTubePoured() const {
    return std::any_of(listTube.begin(), listTube.end(), [](const Tube* t) { return t->isPoured; });
}

void TubeController::FillEnded(Tube* /*tube*/) {
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->OnPositionChanged();
    }
}

void TubeController::TubeCompleted(Tube* /*tube*/) {
    if (auto* mode = GamePlayController_WaterSort::Instance()) {
        mode->PlayAudio_("Tube Full");
    }
}

std::vector<std::vector<int32_t>> TubeController::TubesInPlay() const {
    std::vector<std::vector<int32_t>> tubes;
    for (std::size_t i = 0; i < listTube.size(); ++i) {
        // With five tubes and the extra one still hidden, four lists are returned.
        if (i + 1 == listTube.size() && hasSubTube && !isShowSubTube) {
            break;
        }
        tubes.push_back(listTube[i]->waterList);
    }
    return tubes;
}

bool TubeController::IsBusy() const {
    return isClick || std::any_of(listTube.begin(), listTube.end(), [](const Tube* t) {
               return t->isPoured || t->isMoving || t->isWaiting || t->IsPourRunning();
           });
}

void TubeController::SetColorBlind(bool on) {
    for (Tube* tube : listTube) {
        tube->ShowSymbols(on);
    }
}
