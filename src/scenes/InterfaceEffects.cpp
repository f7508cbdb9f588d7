/*
 * Builds the decorative layer drawn over the interface and links it to the end of a level.
 * AddInterfaceEffects makes one canvas and fills it with confetti, the coin flight, the pointer
 * sparkle and the quality read-out; each builder creates its emitters or labels first and then
 * gives them to the component that drives them. The end-of-level callbacks hold no pointers to
 * these objects but look up the current instances when called. From there control goes to the
 * confetti, or through the rating popup to the win panel. The coin counter is separate and is
 * placed on whichever parent the caller names.
 */
#include "scenes/InterfaceEffects.h"

#include <memory>
#include <utility>
#include <vector>

#include "gameplay/GameplayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/WidgetFactory.h"
#include "ui/Element/Header/UIFinanceInfomation.h"
#include "ui/Element/Header/UIHeader.h"
#include "ui/Element/Test/UITestOnly.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Other/Effect/Confetti/UIEffectConfetti.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollectObj.h"
#include "ui/Other/Effect/UIEffectMouse.h"
#include "ui/Other/UIQualityInfomation.h"
#include "ui/Popup/UIRateGamePanel.h"
#include "ui/UIManager.h"

namespace Scenes {
namespace {

using namespace Engine::UI;
using Engine::Render::ParticleBurst;
using Engine::Render::ParticleShape;

// Red, clear values as red, green, blue and opacity from 0 to 1. Each firework takes its own copy,
// so changing one emitter's colours leaves the others alone.
const std::vector<Engine::Render::Color> kConfettiColours = {
    {1.0, 0.36, 0.42, 1.0}, {1.0, 0.8, 0.2, 1.0},   {0.3, 0.8, 0.45, 1.0},
    {0.3, 0.62, 1.0, 1.0},  {0.75, 0.45, 1.0, 1.0}, {1.0, 1.0, 1.0, 1.0}};

// One emitter at a point of `parent` (anchored position from its centre).
UIParticleSystem* AddEmitter(Engine::Transform* parent, const std::string& name, Engine::Vector2 at,
                             std::uint64_t seed) {
    // The rectangle only marks a point; its 10 by 10 size does not limit where particles fly. Each
    // emitter in this file passes a different seed, so that two bursts with the same settings need
    // not look like copies of each other.
    RectTransform* rect = WidgetFactory::CreateRect(parent, name, {10, 10});
    rect->anchoredPosition = at;
    auto* particles = rect->gameObject()->AddComponent<UIParticleSystem>(seed);
    return particles;
}

// A firework of paper strips and stars shot up and to the side, falling back under gravity.
ParticleBurst Firework(double direction, int count) {
    // Returned by value, so a caller can alter the shape or spread of its own burst without
    // touching the other emitters. Only the direction and the count differ between calls; the rest
    // is the common look of the fireworks.
    ParticleBurst burst;
    burst.count = count;
    burst.shape = ParticleShape::Confetti;
    burst.direction = direction;
    burst.spread = 1.3;
    burst.speedMin = 900.0;
    burst.speedMax = 1700.0;
    burst.gravity = 1500.0;
    burst.drag = 1.6;
    burst.lifetimeMin = 1.6;
    burst.lifetimeMax = 2.6;
    burst.sizeMin = 26.0;
    burst.sizeMax = 46.0;
    burst.colors = kConfettiColours;
    return burst;
}

// The lowest and highest of a value each particle draws at random.
struct Range {
    // Nothing checks the order of the two, so callers must give the smaller value first.
    double min;
    double max;
};

// Sparkles that shoot out all round and shrink to nothing as they die.
ParticleBurst Sparkles(int count, Range speed, double gravity, double drag, Range lifetime,
                       Range size, std::vector<Engine::Render::Color> colours) {
    // Direction and spread are not set here, so the all-round spray rests on the defaults of
    // ParticleBurst. Changing those defaults would change the sparkles but not the fireworks,
    // which set both.
    ParticleBurst burst;
    burst.count = count;
    burst.shape = ParticleShape::Sparkle;
    burst.speedMin = speed.min;
    burst.speedMax = speed.max;
    burst.gravity = gravity;
    burst.drag = drag;
    burst.lifetimeMin = lifetime.min;
    burst.lifetimeMax = lifetime.max;
    burst.sizeMin = size.min;
    burst.sizeMax = size.max;
    burst.shrink = true;
    burst.colors = std::move(colours);
    return burst;
}

void BuildConfetti(Engine::Transform* layer) {
    using MyManager::UI::Other::Effect::Confetti::UIEffectConfetti;
    Engine::GameObject* object = WidgetFactory::CreateRect(layer, "UIEffectConfetti")->gameObject();
    object->GetComponent<RectTransform>()->Stretch();
    Engine::Transform* t = object->transform();
    // Minus a quarter turn in radians. Particle angles count downwards as positive, unlike
    // anchored positions, where a larger y is higher. Adding to the angle leans the shot right: up
    // + 0.45 is about -1.12, whose cosine is +0.43. Subtracting leans it left by the same amount.
    // So the left corner adds and the right corner subtracts, and both shots lean towards the
    // middle.
    constexpr double up = -1.5707963267948966;
    // Win: from both bottom corners, then the middle, then both again.
    UIParticleSystem* win0 = AddEmitter(t, "WinGame_PS", {-470, -900}, 11);
    win0->burst = Firework(up + 0.45, 70);
    UIParticleSystem* win1 = AddEmitter(t, "WinGame_PS1", {470, -900}, 12);
    win1->burst = Firework(up - 0.45, 70);
    UIParticleSystem* win2 = AddEmitter(t, "WinGame_PS2", {0, -950}, 13);
    win2->burst = Firework(up, 80);
    // Changed after Firework has filled the burst, since the assignment above replaces the whole
    // structure and would undo an earlier change.
    win2->burst.shape = ParticleShape::Star;
    UIParticleSystem* win3 = AddEmitter(t, "WinGame_PS3", {0, -950}, 14);
    win3->burst = Firework(up, 90);
    // Wider than the usual 1.3, so this last win burst covers more of the screen than the one
    // fired from the same point.
    win3->burst.spread = 2.2;
    // The reward set sits nearer the centre and is smaller, 50 + 50 + 60 = 160 particles against
    // 70 + 70 + 80 + 90 = 310 for a win. Its side shots lean inwards by 0.3 instead of 0.45.
    UIParticleSystem* reward0 = AddEmitter(t, "RewardItem_PS", {-300, -200}, 21);
    reward0->burst = Firework(up + 0.3, 50);
    UIParticleSystem* reward1 = AddEmitter(t, "RewardItem_PS1", {300, -200}, 22);
    reward1->burst = Firework(up - 0.3, 50);
    UIParticleSystem* reward2 = AddEmitter(t, "RewardItem_PS2", {0, -250}, 23);
    reward2->burst = Firework(up, 60);
    reward2->burst.shape = ParticleShape::Star;

    // The emitters are only configured above. When each one fires is up to this component, so the
    // fields must be matched to the right emitters.
    auto* confetti = object->AddComponent<UIEffectConfetti>();
    confetti->_winGame_PS = win0;
    confetti->_winGame_PS1 = win1;
    confetti->_winGame_PS2 = win2;
    confetti->_winGame_PS3 = win3;
    confetti->_rewardItem_PS = reward0;
    confetti->_rewardItem_PS1 = reward1;
    confetti->_rewardItem_PS2 = reward2;
}

void BuildCoinFlight(Engine::Transform* layer) {
    using MyManager::UI::Other::Effect::Finance::UIEffectFinanceCollect;
    using MyManager::UI::Other::Effect::Finance::UIEffectFinanceCollectObj;
    RectTransform* rect = WidgetFactory::CreateRect(layer, "UIEffectFinanceCollect");
    rect->Stretch();
    Engine::GameObject* object = rect->gameObject();
    RectTransform* start =
        WidgetFactory::CreateRect(object->transform(), "StartPosition", {10, 10});
    start->anchoredPosition = {0, 0};
    RectTransform* end = WidgetFactory::CreateRect(object->transform(), "EndPosition", {10, 10});
    // Anchored to the top right corner, not the centre, so the coins' goal keeps its distance from
    // that corner when the canvas size changes.
    end->Place({1.0f, 1.0f}, {-250, -90}, {10, 10});
    UIParticleSystem* burst = AddEmitter(object->transform(), "CollectEffect_PS", {0, 0}, 31);
    // Runs on unscaled time, so the burst still plays while the game's time is slowed or stopped.
    burst->useUnscaledTime = true;
    // No gravity and strong drag keep these short-lived sparkles close to the point where they
    // start.
    burst->burst = Sparkles(10, {120.0, 320.0}, 0.0, 3.0, {0.25, 0.45}, {18.0, 34.0},
                            {{1.0, 0.93, 0.5, 1.0}, {1.0, 1.0, 1.0, 1.0}});

    auto* effect = object->AddComponent<UIEffectFinanceCollect>();
    effect->_startPosition_Trans = start;
    effect->_endPosition_Trans = end;
    effect->_collectEffect_PS = burst;
    effect->_middlePositionRadius = 170.0f;
    // Stands in for a prefab: each call makes a new coin under the given parent and returns its
    // component. It captures nothing, so it stays valid after this function has returned.
    effect->_effectFinanceCollectObj_Prf = [](Engine::Transform* parent) {
        Image* coin = WidgetFactory::CreateImage(parent, "UIEffectFinanceCollectObj", {84, 84},
                                                 Engine::Color::white(), "coin");
        // Coins in flight must not catch taps meant for the buttons below them.
        coin->raycastTarget = false;
        return coin->gameObject()->AddComponent<UIEffectFinanceCollectObj>();
    };
}

void BuildPointerSparkle(Engine::Transform* layer) {
    using MyManager::UI::Other::Effect::UIEffectMouse;
    Engine::GameObject* object = WidgetFactory::CreateRect(layer, "UIEffectMouse")->gameObject();
    object->GetComponent<RectTransform>()->Stretch();
    UIParticleSystem* sparkle = AddEmitter(object->transform(), "Particles", {0, 0}, 41);
    // Like the coin burst, the sparkle must go on following the pointer while game time stands
    // still.
    sparkle->useUnscaledTime = true;
    // The trail has two sources: one grows with the distance the pointer moves, the other runs
    // with time, so a pointer held still can sparkle too. The burst below supplies the look and
    // its own count of 6.
    sparkle->rateOverDistance = 0.08f;
    sparkle->rateOverTime = 10.0f;
    sparkle->burst = Sparkles(6, {40.0, 160.0}, 120.0, 2.0, {0.35, 0.6}, {30.0, 54.0},
                              {{1.0, 1.0, 0.85, 1.0}, {1.0, 0.9, 0.45, 1.0}, {0.7, 0.9, 1.0, 1.0}});
    auto* mouse = object->AddComponent<UIEffectMouse>();
    mouse->_particleSystem = sparkle;
    mouse->_isEnableAtStart = true;
    mouse->_isFollowPointer = true;
}

void BuildQualityReadOut(Engine::Transform* layer) {
    // The text starts empty because UIQualityInfomation, added to the same object at the end, is
    // there to fill it.
    Text* label = WidgetFactory::CreateText(layer, "UIQualityInfomation", "", {260, 100}, 30);
    label->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    label->outlineWidth = 3;
    label->outlineColor = Engine::Color{0, 0, 0, 0.6f};
    label->alignment = TextAnchor::UpperLeft;
    label->raycastTarget = false;
    // The offset is to the label's centre: with a size of 260 by 100, its left edge is at 150 -
    // 130 = 20 and its top is 70 - 50 = 20 below the screen's top.
    label->GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {150, -70}, {260, 100});
    label->gameObject()->AddComponent<MyManager::UI::Other::UIQualityInfomation>();
}

}  // namespace

void AddInterfaceEffects(Engine::GameObject* root,
                         MyManager::GameCore::Gameplay::GameplayManager& gameplay) {
    // Over the panels (50) and the loading screen (100), under the advert card (1000).
    Canvas* canvas = WidgetFactory::CreateCanvas("EffectCanvas", 200);
    // Passing false keeps the canvas's local placement instead of recalculating it to hold its
    // world position.
    canvas->transform()->SetParent(root->transform(), false);
    Engine::Transform* layer = canvas->transform();
    BuildConfetti(layer);
    BuildCoinFlight(layer);
    BuildPointerSparkle(layer);
    BuildQualityReadOut(layer);
    // The order relative to the builders is not critical, since the callbacks look up the confetti
    // and panels only when a level ends.
    ConnectEndOfLevelEffects(gameplay);
}

MyManager::UI::Element::Header::UIFinanceInfomation* AddCoinHeader(
    Engine::Transform* parent, Engine::Vector2 offsetFromTopRight) {
    using namespace MyManager::UI::Element::Header;
    Image* pill = WidgetFactory::CreateImage(parent, "UIHeader", {320, 104}, Engine::Color::white(),
                                             "counter_pill");
    pill->raycastTarget = false;
    // Half the pill's size, 160 and 52, is taken off so that the offset applies to its top right
    // corner and not its centre. An offset of {-30, -40} puts the centre at {-190, -92} from the
    // parent's corner.
    pill->GetComponent<RectTransform>()->Place(
        {1.0f, 1.0f}, {offsetFromTopRight.x - 160, offsetFromTopRight.y - 52}, {320, 104});
    Engine::GameObject* header = pill->gameObject();
    header->AddComponent<UIHeader>();
    Image* coin = WidgetFactory::CreateImage(header->transform(), "Coin_Img", {112, 112},
                                             Engine::Color::white(), "coin");
    coin->raycastTarget = false;
    coin->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {20, 0}, {112, 112});
    Text* value = WidgetFactory::CreateText(header->transform(), "Value_TMP", "0", {200, 90}, 56);
    value->font = Engine::Render::FontRole::Title;
    value->bold = true;
    value->SetColor(Engine::Color::white());
    value->outlineWidth = 4;
    value->outlineColor = Engine::Color{0.05f, 0.15f, 0.3f, 0.8f};
    value->raycastTarget = false;
    value->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {40, 0}, {200, 90});
    auto* counter = header->AddComponent<UIFinanceInfomation>();
    counter->_value_TMP = value;
    // The counter gets the coin's rectangle as well as the text, so both must stay alive as long
    // as the counter; as children of the same header they share its life.
    counter->_icon_Trans = coin->GetComponent<RectTransform>();
    return counter;
}

// Does nothing when the interface manager or the win panel is absent. The current panel decides
// the call: with none open there is nothing to switch from, so the win panel is opened directly.
void SwitchToWinPanel() {
    MyManager::UI::UIManager* ui = MyManager::UI::UIManager::Instance();
    MyManager::UI::Menu::UIWingamePanel* win = MyManager::UI::Menu::UIWingamePanel::Instance();
    if (ui == nullptr || win == nullptr) {
        return;
    }
    if (ui->GetCurrentPanel() == nullptr) {
        ui->OpenPanel(win);
    } else {
        ui->SwitchPanel(win);
    }
}

void ConnectEndOfLevelEffects(MyManager::GameCore::Gameplay::GameplayManager& gameplay) {
    using MyManager::UI::Other::Effect::Confetti::EffectConfettiType;
    using MyManager::UI::Other::Effect::Confetti::UIEffectConfetti;
    using MyManager::UI::Popup::UIRateGamePanel;
    // Assigning replaces any earlier callback, so connecting twice does not play the confetti
    // twice. If no confetti object exists at the time of the call, nothing is played.
    gameplay._endOfLevelInterface.playWinConfetti = [] {
        if (UIEffectConfetti* confetti = UIEffectConfetti::Instance()) {
            confetti->PlayEffect(EffectConfettiType::WinGame);
        }
    };
    gameplay._endOfLevelInterface.openRatePopupThenWinPanel = [] {
        UIRateGamePanel* rate = UIRateGamePanel::Instance();
        MyManager::UI::UIManager* ui = MyManager::UI::UIManager::Instance();
        // Without a rating popup the win panel is shown at once, so the end of a level does not
        // depend on the popup being there.
        if (rate == nullptr || ui == nullptr) {
            SwitchToWinPanel();
            return;
        }
        // The continuation is handed over before the popup opens, so it is already in place
        // however quickly the popup is closed. It looks up the manager and win panel afresh when
        // it runs.
        rate->Setup([] { SwitchToWinPanel(); });
        // Over a screen that is no panel (today's parking screen) the popup simply opens.
        if (ui->GetCurrentPanel() == nullptr) {
            ui->OpenPanel(rate);
        } else {
            ui->SwitchPanel(rate);
        }
    };
}

}  // namespace Scenes
