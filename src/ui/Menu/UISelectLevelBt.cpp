/*
 * Turns one level index into what the button shows: Setup reads the mode's data and the parking
 * controller, derives a face from them and writes it to the widgets, while a tap hands the stored
 * index back to the panel. Setup can run again for another level, since each call rewrites the
 * same widgets. Widgets left empty in the scene are skipped.
 */
#include "ui/Menu/UISelectLevelBt.h"

#include "gameplay/GameplayManager.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "platform/engine/GameObject.h"
#include "ui/Menu/LevelButtonFace.h"
#include "ui/Menu/UISelectLevelPanel.h"

namespace MyManager::UI::Menu {

using Gameplays::Lotrix::GameplayController_Lotrix;

void UISelectLevelBt::Setup(int index) {
    levelIndex = index;
    gameObject()->SetName("SelectLevelBt " + std::to_string(index));
    if (Engine::UI::Text* label = level_TMP.Get()) {
        label->SetText(std::to_string(index + 1));
    }
    const auto* controller = GameplayController_Lotrix::Instance();
    const auto* gameplay = GameCore::Gameplay::GameplayManager::Instance();
    const auto mode = gameplay != nullptr
                          ? gameplay->GetGameplayModeData(GameCore::Gameplay::GameplayType::Lotrix)
                          : nullptr;
    // Without mode data the current level is -1, which equals no 0-based index.
    const int current = mode != nullptr ? static_cast<int>(mode->LevelIndex()) : -1;
    const LevelButtonFace face =
        LevelButtonFaceOf(index, controller != nullptr && controller->IsAvaliableLevel(index),
                          GameplayController_Lotrix::GetHighestPackLevelIndex(index), current);
    locked_ = face == LevelButtonFace::Locked;
    if (Engine::UI::Image* image = levelBt_Img.Get(); image != nullptr && panel_ != nullptr) {
        image->overrideSprite = face == LevelButtonFace::Current ? panel_->SelectLevel_Spr()
                                : face == LevelButtonFace::Open  ? panel_->UnlockLevel_Spr()
                                                                 : panel_->LockLevel_Spr();
    }
    if (Engine::GameObject* lock = lock_Obj.Get()) {
        lock->SetActive(locked_);
    }

    // A level with no record, or a locked one, counts as zero stars.
    const auto record = mode != nullptr ? mode->GetLevelData(index) : nullptr;
    const int stars = record != nullptr && !locked_ ? record->Star() : 0;
    for (std::size_t i = 0; i < star_Imgs.size(); ++i) {
        if (Engine::UI::Image* star = star_Imgs[i].Get()) {
            // With 2 stars, images 0 and 1 get the on sprite and image 2 the off sprite; a locked
            // level hides them all.
            star->sprite = static_cast<int>(i) < stars ? starOn_Spr : starOff_Spr;
            star->gameObject()->SetActive(!locked_);
        }
    }
    // A score of 0 covers both a button without a panel and a level without a score; either way
    // the badge is hidden.
    const int score = panel_ != nullptr ? panel_->DifficultyOf(index) : 0;
    if (Engine::UI::Text* difficulty = difficulty_TMP.Get()) {
        difficulty->SetText(score > 0 ? std::to_string(score) : "");
    }
    if (Engine::GameObject* badge = difficulty_Obj.Get()) {
        badge->SetActive(score > 0);
    }
}

void UISelectLevelBt::OnClick_Bt() {
    if (panel_ != nullptr) {
        panel_->OnClick_SelectLevelBt(levelIndex);
    }
}

}  // namespace MyManager::UI::Menu
