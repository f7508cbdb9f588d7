/*
 * Shapes one layer of liquid from four spline points and hands the resulting polygon to the shape
 * renderer. SetWaterElement and DoPoured lay the points out afresh, the ChangeSpline methods shift
 * them step by step, and each change is followed by Apply. Apply clips a copy, so the points may
 * lie outside the glass and later steps still add up correctly.
 */
#include "modes/watersort/WaterElement.h"

#include <vector>

#include "modes/watersort/GamePlayController_WaterSort.h"
#include "modes/watersort/Tube.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/scene2d/ShapeRenderer.h"

void WaterElement::SetWaterElement() {
    spline = {Engine::Vector2{-xAsis, botPos}, Engine::Vector2{-xAsis, topPos},
              Engine::Vector2{xAsis, topPos}, Engine::Vector2{xAsis, botPos}};
    Apply();
}

void WaterElement::SetColor(Engine::Color color) {
    if (ssc != nullptr) {
        ssc->fillColor = color;
    }
}

Engine::Color WaterElement::Color() const {
    return ssc != nullptr ? ssc->fillColor : Engine::Color::clear();
}

// Point 3 stays where it is, so the bottom-right corner holds while the left side drops and the
// top-right rises by v.
void WaterElement::ChangeSplineBot(float v) {
    spline[0].y -= v;
    spline[1].y -= v;
    spline[2].y += v;
    Apply();
}

void WaterElement::ChangeSplinePos(float v) {
    spline[0].y -= v;
    spline[1].y -= v;
    spline[2].y += v;
    spline[3].y += v;
    Apply();
}

// Mirror of ChangeSplineBot: here point 0 holds and the right side drops.
void WaterElement::ChangeSplineBotLeft(float v) {
    spline[1].y += v;
    spline[2].y -= v;
    spline[3].y -= v;
    Apply();
}

void WaterElement::ChangeSplinePosLeft(float v) {
    spline[0].y += v;
    spline[1].y += v;
    spline[2].y -= v;
    spline[3].y -= v;
    Apply();
}

namespace {

// Keeps the part of a closed polygon on one side of the line y = edge.
std::vector<Engine::Vector2> ClipAt(const std::vector<Engine::Vector2>& polygon, float edge,
                                    bool keepAbove) {
    // Walks the edges in order, keeping the corners inside and adding a point wherever an edge
    // crosses the line. An empty polygon gives an empty result.
    std::vector<Engine::Vector2> out;
    const auto inside = [&](Engine::Vector2 p) { return keepAbove ? p.y >= edge : p.y <= edge; };
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Engine::Vector2 a = polygon[k];
        const Engine::Vector2 b = polygon[(k + 1) % polygon.size()];
        if (inside(a)) {
            out.push_back(a);
        }
        if (inside(a) != inside(b)) {
            // The two ends lie on different sides, so b.y - a.y cannot be zero. From y = -2 to y =
            // 0 with the edge at -1.5, t is 0.25.
            const float t = (edge - a.y) / (b.y - a.y);
            out.push_back({a.x + (b.x - a.x) * t, edge});
        }
    }
    return out;
}

}  // namespace

void WaterElement::Apply() {
    if (ssc == nullptr) {
        return;
    }
    // The glass hides what a tilted layer would show past its bottom or its lip.
    std::vector<Engine::Vector2> shape(spline.begin(), spline.end());
    shape = ClipAt(ClipAt(shape, clipBottom, true), clipTop, false);
    ssc->points = std::move(shape);
}

Engine::Routine WaterElement::DoPoured(Engine::Color color, Tube* tube) {
    const auto* mode = GamePlayController_WaterSort::Instance();
    const float pourSpeed = mode ? mode->pourSpeed : 0.04f;
    // The speed of one frame at 60 Hz, times the pours flowing in; with none counted (every pour
    // into the tube already ended) the layer still fills at the speed of one.
    const auto speed = [tube, pourSpeed] {
        return pourSpeed * static_cast<float>(std::max(1, tube->numberOfPouringTube)) *
               GamePlayController_WaterSort::FrameScale();
    };
    float v = speed();
    // The surface starts one step above the layer's bottom, or above -1.5 if the layer begins
    // lower than that.
    float y = (botPos < -1.5f ? -1.5f : botPos) + v;
    tube->FollowWaterPoured();
    spline = {Engine::Vector2{-xAsis, botPos}, Engine::Vector2{-xAsis, y},
              Engine::Vector2{xAsis, y}, Engine::Vector2{xAsis, botPos}};
    SetColor(color);
    Apply();
    // Stops once another step would reach the top; the lines after the loop then land exactly on
    // topPos, whatever the last frame's length.
    while (y + v < topPos) {
        co_await Engine::WaitForFrame{};
        // Read again every frame, so a pour that joins or ends changes the filling speed at once.
        // The tube must outlive this routine.
        v = speed();
        tube->SetWaterWavePos(y - 0.05f);
        spline[1].y = y;
        spline[2].y = y;
        Apply();
        y += v;
    }
    tube->SetWaterWavePos(topPos - 0.05f);
    spline[1].y = topPos;
    spline[2].y = topPos;
    Apply();
    isWaiting = false;
}
