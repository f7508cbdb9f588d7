/*
 * Assembles a playable level from level data: BuildLevel parses the JSON, Build creates the root
 * with its map and controller, and BuildTube makes the objects of one tube and stores pointers to
 * them in its Tube component. Layout supplies the rest positions, once for the tubes visible at
 * the start and once for all of them. The finished level is returned inactive, so the caller has
 * to activate it.
 */
#include "modes/watersort/WaterLevelBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/HandMove.h"
#include "modes/watersort/Tube.h"
#include "modes/watersort/TubeController.h"
#include "modes/watersort/TutController.h"
#include "modes/watersort/WaterElement.h"
#include "modes/watersort/WaterSortLevelMap.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/LineRenderer.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"

namespace {

// Drawing order within a tube, back to front; a lifted tube adds 50 to each.
constexpr int kOrderMask = 0;
constexpr int kOrderLiquid = 1;
constexpr int kOrderSymbol = 2;
constexpr int kOrderWave = 3;
constexpr int kOrderGlass = 4;
constexpr int kOrderStream = 5;
// Above everything in a lifted tube, whose highest order is 5 + 50 = 55.
constexpr int kOrderTutorial = 200;

// Tube geometry. The glass is in tube units; the liquid (layers, surface wave, symbols) sits
// under one node drawn at 0.18 of its size, so that the pour's shape steps and speeds are in
// the liquid's own units and xAsis = 0.7 meets the glass walls at the lips' 0.127. Four layers
// of 0.5 tube units fill the glass from its bottom at -1.5.
constexpr float kLiquidScale = 0.18f;
constexpr float kLayerBottom = -1.5f;                                 // liquid units
// About 2.78, so four layers reach from -1.5 to about 9.61 in liquid units.
constexpr float kLayerHeight = 0.5f / kLiquidScale;                   // liquid units
// Comes to -1.23. A point at -1.5 in the liquid then lands at -1.23 - 1.5 * 0.18 = -1.5 in the
// tube, so both bottoms meet.
constexpr float kLiquidOrigin = -1.5f - kLayerBottom * kLiquidScale;  // tube units
const Engine::Vector2 kGlassSize{0.36f, 2.5f};
// With a height of 2.5 the glass sprite spans -1.63 to 0.87 around the tube's origin.
constexpr float kGlassCentre = -0.38f;

Engine::SpriteRenderer* AddSprite(Engine::GameObject* object, const std::string& sprite,
                                  Engine::Vector2 size, int order) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>(sprite);
    renderer->size = size;
    renderer->sortingOrder = order;
    return renderer;
}

// Objects that tilt go under the Glass node; the collider, the stream and its end point hang on
// the tube object itself and stay upright when only the glass turns.
Tube* BuildTube(Engine::Transform* parent, int index, Engine::Vector2 position, float xAsis) {
    Engine::GameObject* object =
        Engine::GameObject::Create("Tube " + std::to_string(index), parent);
    // Must be the same layer that Build puts into the controller's mask, or taps would miss the
    // tube.
    object->SetLayer(WaterLevelBuilder::kTubeLayer);
    object->transform()->SetLocalPosition({position.x, position.y, 0.0f});
    auto* tube = object->AddComponent<Tube>();
    // Slightly larger than the glass, 0.48 by 2.6, so a tap just beside it still counts.
    auto* collider = object->AddComponent<Engine::BoxCollider2D>(
        Engine::Vector2{kGlassSize.x + 0.12f, kGlassSize.y + 0.1f});
    collider->SetOffset({0.0f, kGlassCentre});
    tube->collider = collider;

    // The tilting part: the glass body first, then what turns with it.
    Engine::GameObject* glass = Engine::GameObject::Create("Glass", object->transform());
    Engine::GameObject* body = Engine::GameObject::Create("Body", glass->transform());
    body->transform()->SetLocalPosition({0.0f, kGlassCentre, 0.0f});
    tube->bgSr = AddSprite(body, "tube_glass_0", kGlassSize, kOrderGlass);
    Engine::GameObject* maskObject = Engine::GameObject::Create("Mask", glass->transform());
    maskObject->transform()->SetLocalPosition({0.0f, kGlassCentre, 0.0f});
    tube->mask = AddSprite(maskObject, "tube_mask_0", kGlassSize, kOrderMask);

    Engine::GameObject* liquid = Engine::GameObject::Create("Liquid", glass->transform());
    liquid->transform()->SetLocalPosition({0.0f, kLiquidOrigin, 0.0f});
    liquid->transform()->SetLocalScale({kLiquidScale, kLiquidScale, 1.0f});
    tube->liquidTrans = liquid->transform();
    // The count goes with kLayerHeight: another number of layers needs another height to fill the
    // same glass.
    for (int j = 0; j < 4; ++j) {
        Engine::GameObject* layerObject =
            Engine::GameObject::Create("Water " + std::to_string(j), liquid->transform());
        auto* shape = layerObject->AddComponent<Engine::ShapeRenderer>();
        shape->kind = Engine::ShapeRenderer::Kind::Polygon;
        shape->sortingOrder = kOrderLiquid;
        auto* layer = layerObject->AddComponent<WaterElement>();
        // The renderer, width, positions and clip limits have to be set before SetWaterElement,
        // which draws from them; without a renderer Apply returns without drawing.
        layer->ssc = shape;
        layer->xAsis = xAsis;
        // Layers stack without gaps: layer 2 starts at -1.5 + 2 * 2.78, about 4.06, which is where
        // layer 1 ends.
        layer->botPos = kLayerBottom + kLayerHeight * static_cast<float>(j);
        layer->topPos = layer->botPos + kLayerHeight;
        layer->clipBottom = kLayerBottom;
        // Converts the lip at 0.78 tube units into liquid units: (0.78 + 1.23) / 0.18 is about
        // 11.17, above the full surface at 9.61, so a level layer is never cut.
        layer->clipTop = (0.78f - kLiquidOrigin) / kLiquidScale;
        layer->SetWaterElement();
        tube->listWaterElements.push_back(layer);

        Engine::GameObject* symbol =
            Engine::GameObject::Create("Symbol " + std::to_string(j), liquid->transform());
        // Halfway up its resting layer. The symbol is a sibling of the layer, so moving the
        // layer's points does not move it.
        symbol->transform()->SetLocalPosition({0.0f, (layer->botPos + layer->topPos) * 0.5f, 0.0f});
        auto* symbolSprite = AddSprite(symbol, "water_symbol_circle", {1.1f, 1.1f}, kOrderSymbol);
        symbolSprite->SetEnabled(false);
        tube->symbols.push_back(symbolSprite);
    }

    // The sprite sits on a child, so waveTrans can be moved without touching the sprite's own
    // transform.
    Engine::GameObject* wave = Engine::GameObject::Create("Wave", liquid->transform());
    Engine::GameObject* waveSprite = Engine::GameObject::Create("WaveSprite", wave->transform());
    tube->waveSr = AddSprite(waveSprite, "water_wave", {1.55f, 0.5f}, kOrderWave);
    tube->waveTrans = wave->transform();
    wave->SetActive(false);

    Engine::GameObject* left = Engine::GameObject::Create("LipLeft", glass->transform());
    Engine::GameObject* right = Engine::GameObject::Create("LipRight", glass->transform());
    tube->leftTrans = left->transform();
    tube->rightTrans = right->transform();

    Engine::GameObject* streamEnd = Engine::GameObject::Create("StreamEnd", object->transform());
    // The inner bottom of the glass, where the stream ends in an empty tube.
    streamEnd->transform()->SetLocalPosition({0.0f, -1.5f, 0.0f});
    tube->targetLineTrans = streamEnd->transform();

    Engine::GameObject* stream = Engine::GameObject::Create("Stream", object->transform());
    auto* line = stream->AddComponent<Engine::LineRenderer>();
    line->width = 0.06f;
    line->sortingOrder = kOrderStream;
    tube->lr = line;
    stream->SetActive(false);
    return tube;
}

}  // namespace

// Centres each row on x = 0. For 7 tubes there are 2 rows with up to 4 each: the upper at x =
// -0.93, -0.31, 0.31 and 0.93, the lower at -0.62, 0 and 0.62.
std::vector<Engine::Vector2> WaterLevelBuilder::Layout(int count) {
    std::vector<Engine::Vector2> positions;
    const int rows = count <= 6 ? 1 : 2;
    // Rounds up, so with an odd count in two rows the upper row takes the extra tube.
    const int perRow = (count + rows - 1) / rows;
    // The gap shrinks only from 7 tubes a row on, where 4.3 / 7 is about 0.614. With a count of
    // zero perRow is 0, and max keeps the divisor at 1; the loop below then does not run.
    const float spacing = std::min(0.62f, 4.3f / static_cast<float>(std::max(1, perRow)));
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow;
        // The last row may be shorter and is centred by its own length.
        const int inRow = std::min(perRow, count - row * perRow);
        const int column = k % perRow;
        const float x =
            (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * spacing;
        const float y = rows == 1 ? 0.2f : (row == 0 ? 1.9f : -1.05f);
        positions.push_back({x, y});
    }
    return positions;
}

// Returns nullptr after logging the reader's message when the level cannot be read, so callers
// must check the result.
Engine::GameObject* WaterLevelBuilder::BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                                  Engine::Transform* parent) const {
    std::string error;
    const std::string file =
        "Gameplay/WaterMode/Levels/" + WaterSort::WaterLevelFileName(levelIndex);
    // The reader takes text, so the parsed JSON is written out again for it.
    std::optional<WaterSort::WaterLevel> level =
        WaterSort::ReadWaterLevel(levelFile.dump(), file, error);
    if (!level) {
        Engine::Debug::LogError(error);
        return nullptr;
    }
    return Build(*level, parent)->gameObject();
}

WaterSortLevelMap* WaterLevelBuilder::Build(const WaterSort::WaterLevel& level,
                                            Engine::Transform* parent) {
    Engine::GameObject* root =
        Engine::GameObject::Create(level.name.empty() ? "Level" : level.name, parent);
    // Switched off before any component or tube is added, and left off on return.
    root->SetActive(false);
    auto* map = root->AddComponent<WaterSortLevelMap>();
    map->hintType = level.hintType;
    map->level = level;
    auto* controller = root->AddComponent<TubeController>();
    map->tubeController = controller;
    controller->totalWaterPerTube = level.capacity;
    // A bit mask rather than a layer number: 1 << 9 is 512.
    controller->lay = 1 << kTubeLayer;
    controller->hasSubTube = level.extraTube;
    const auto* mode = GamePlayController_WaterSort::Instance();
    // The fallback matches WaterElement's own default, so a level can be built without a running
    // mode.
    const float xAsis = mode ? mode->xAsis : 0.7f;

    const int total = static_cast<int>(level.tubes.size());
    // The extra tube is the last entry. Of 7 tubes with an extra one, 6 are shown in a single row,
    // and revealing the seventh needs the two-row layout.
    const int shown = level.extraTube ? total - 1 : total;
    const std::vector<Engine::Vector2> before = Layout(shown);
    const std::vector<Engine::Vector2> after = Layout(total);
    for (int i = 0; i < total; ++i) {
        // The hidden tube has no entry in the first layout, so it waits at its place in the full
        // one.
        const Engine::Vector2 at = i < shown ? before[i] : after[i];
        Tube* tube = BuildTube(root->transform(), i, at, xAsis);
        controller->listTube.push_back(tube);
        // Kept in step with listTube: the same index gives a tube and its starting contents.
        controller->listWtInit.push_back(InfoWt{level.tubes[i]});
    }
    controller->listPosAfterShow = after;
    // Rest positions are world positions; the level sits at the origin of its parent.
    if (level.extraTube) {
        controller->listTube.back()->gameObject()->SetActive(false);
    }

    if (level.isTutLevel) {
        Engine::GameObject* tut = Engine::GameObject::Create("Tutorial", root->transform());
        auto* overlay = tut->AddComponent<TutController>();
        // A level without a name for its tutorial gets one counted from 1, so index 0 gives
        // WaterTut_1.
        overlay->tutName =
            level.tutName.empty() ? "WaterTut_" + std::to_string(level.index + 1) : level.tutName;
        map->tutorial = overlay;
        Engine::GameObject* a = Engine::GameObject::Create("A", tut->transform());
        Engine::GameObject* b = Engine::GameObject::Create("B", tut->transform());
        // Both tutorial indexes must name tubes visible at the start, since this layout has no
        // entry for the hidden one.
        const Engine::Vector2 from = before[static_cast<std::size_t>(level.tutFrom)];
        const Engine::Vector2 to = before[static_cast<std::size_t>(level.tutTo)];
        // The markers use the same offset from their tubes, so the hand's path runs parallel to
        // the line between the two.
        a->transform()->SetLocalPosition({from.x + 0.25f, from.y - 0.6f, 0.0f});
        b->transform()->SetLocalPosition({to.x + 0.25f, to.y - 0.6f, 0.0f});
        Engine::GameObject* hand = Engine::GameObject::Create("Hand", tut->transform());
        AddSprite(hand, "hand_pointer", {0.62f, 0.78f}, kOrderTutorial);
        auto* move = hand->AddComponent<HandMove>();
        move->a = a->transform();
        move->b = b->transform();
    }
    return map;
}
