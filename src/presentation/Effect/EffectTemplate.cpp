/*
 * Turns an effect's JSON description into a prefab that the pools can instantiate. FromJson starts
 * from the default values and lets the small readers overwrite them, stopping at the first bad
 * value with a message in error. ReadParticles does the same for the nested particle object and
 * converts its angles from degrees to radians. ToPrefab then wraps a copy of the checked values in
 * a function that builds a new object with its components for each instance.
 */
#include "presentation/Effect/EffectTemplate.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/scene2d/ParticleEmitter.h"
#include "presentation/Effect/EffectObject.h"

namespace MyManager::GameElement::Effect {

namespace {

using Engine::Json::Value;
using Engine::Render::ParticleBurst;
using Engine::Render::ParticleShape;

// Multiplying turns degrees into radians, so 90 becomes about 1.5708; dividing goes the other way.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Each reader leaves the target alone when the key is absent and fails with a message when the
// value is there but unusable.
bool ReadBool(const Value& json, const char* key, bool& out, std::string& error) {
    if (!json.contains(key)) {
        return true;
    }
    // A key holding null counts as present and fails here, as do 0 and 1.
    if (!json[key].is_boolean()) {
        error = std::string(key) + " must be true or false";
        return false;
    }
    out = json[key].get<bool>();
    return true;
}

bool ReadNumber(const Value& json, const char* key, double lo, double hi, double& out,
                std::string& error) {
    if (!json.contains(key)) {
        return true;
    }
    // The type is tested first because get<double> throws on a text. Both limits are allowed, and
    // NaN needs the isfinite test since it would pass both comparisons.
    if (!json[key].is_number() || !std::isfinite(json[key].get<double>()) ||
        json[key].get<double>() < lo || json[key].get<double>() > hi) {
        error = std::string(key) + " must be a number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = json[key].get<double>();
    return true;
}

// A [low, high] pair; a single number stands for both.
bool ReadRange(const Value& json, const char* key, double lo, double hi, double& outLow,
               double& outHigh, std::string& error) {
    if (!json.contains(key)) {
        return true;
    }
    const Value& value = json[key];
    // The same test serves a lone number and each half of a pair, so both forms obey the same
    // limits.
    const auto fine = [&](const Value& v) {
        return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo &&
               v.get<double>() <= hi;
    };
    if (fine(value)) {
        outLow = outHigh = value.get<double>();
        return true;
    }
    // The array type and size are checked before the elements are touched. Equal ends are
    // accepted, but [200, 100] is refused, so low never exceeds high in what is stored.
    if (!value.is_array() || value.size() != 2 || !fine(value[0]) || !fine(value[1]) ||
        value[0].get<double>() > value[1].get<double>()) {
        error = std::string(key) + " must be a number or [low, high] from " + std::to_string(lo) +
                " to " + std::to_string(hi);
        return false;
    }
    outLow = value[0].get<double>();
    outHigh = value[1].get<double>();
    return true;
}

std::optional<Engine::Render::Color> ParseColor(const Value& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    // Seven characters are # and six digits, nine add two for alpha; other lengths are refused
    // before the digits are read.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long bits = std::strtoul(text.c_str() + 1, &end, 16);
    // strtoul stops at the first character it can't use, so in "#12G456" end points at the G and
    // the colour is refused.
    if (end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return Engine::Render::Color::FromRgb(static_cast<std::uint32_t>(bits));
    }
    // The alpha is the lowest byte: "#FF000080" gives the colour 0xFF0000 and an alpha of 128 /
    // 255, about 0.5.
    return Engine::Render::Color::FromRgb(static_cast<std::uint32_t>(bits >> 8),
                                          static_cast<double>(bits & 0xFFu) / 255.0);
}

bool ReadShape(const Value& json, ParticleShape& out, std::string& error) {
    if (!json.contains("shape")) {
        return true;
    }
    const Value& value = json["shape"];
    // A value that isn't text ends in the same error as an unknown name. Case counts: "circle" is
    // refused.
    const std::string name = value.is_string() ? value.get<std::string>() : "";
    if (name == "Confetti") {
        out = ParticleShape::Confetti;
    } else if (name == "Circle") {
        out = ParticleShape::Circle;
    } else if (name == "Sparkle") {
        out = ParticleShape::Sparkle;
    } else if (name == "Star") {
        out = ParticleShape::Star;
    } else {
        error = "shape must be one of Confetti, Circle, Sparkle, Star";
        return false;
    }
    return true;
}

std::optional<ParticleBurst> ReadParticles(const Value& json, std::string& error) {
    if (!json.is_object()) {
        error = "particles must be an object";
        return std::nullopt;
    }
    ParticleBurst burst;
    // ReadNumber writes doubles, so the whole-number count goes through a local and is converted
    // once the reading has succeeded.
    double count = burst.count;
    // Direction and spread start from these values, not from the burst's own: without the keys,
    // particles fly all round. A direction of 90, upwards in the file, ends as about -1.571
    // radians.
    double direction = 0.0;
    double spread = 360.0;
    // The burst's spin is in radians and the file's in degrees. Converting the defaults first lets
    // the shared conversion at the end bring them back unchanged when the key is absent.
    double spinMin = burst.spinMin / kDegToRad;
    double spinMax = burst.spinMax / kDegToRad;
    // The chain stops at the first failure, so error names the first bad key in this order. The
    // half-filled burst is then dropped.
    const bool read =
        ReadNumber(json, "count", 1, 500, count, error) && ReadShape(json, burst.shape, error) &&
        ReadNumber(json, "direction", -360, 360, direction, error) &&
        ReadNumber(json, "spread", 0, 360, spread, error) &&
        ReadRange(json, "speed", 0, 10000, burst.speedMin, burst.speedMax, error) &&
        ReadNumber(json, "gravity", -10000, 10000, burst.gravity, error) &&
        ReadNumber(json, "drag", 0, 100, burst.drag, error) &&
        ReadRange(json, "lifetime", 0.01, 30, burst.lifetimeMin, burst.lifetimeMax, error) &&
        ReadRange(json, "size", 0.1, 2000, burst.sizeMin, burst.sizeMax, error) &&
        ReadRange(json, "spin", -36000, 36000, spinMin, spinMax, error) &&
        ReadNumber(json, "fadeFraction", 0, 1, burst.fadeFraction, error) &&
        ReadBool(json, "shrink", burst.shrink, error);
    if (!read) {
        return std::nullopt;
    }
    // Without the key the burst keeps its default colours; an empty list is an error, not a
    // request for the defaults.
    if (json.contains("colors")) {
        const Value& colours = json["colors"];
        if (!colours.is_array() || colours.empty()) {
            error = "colors must be a list of \"#RRGGBB\" or \"#RRGGBBAA\" texts";
            return std::nullopt;
        }
        // The listed colours replace the defaults instead of joining them.
        burst.colors.clear();
        for (const Value& colour : colours) {
            // One bad colour fails the whole effect, so a typing slip shows up as an error and not
            // as a missing colour.
            const auto parsed = ParseColor(colour);
            if (!parsed) {
                error = "colors must be a list of \"#RRGGBB\" or \"#RRGGBBAA\" texts";
                return std::nullopt;
            }
            burst.colors.push_back(*parsed);
        }
    }
    // The fraction is cut off, so 12.7 gives 12; the lower limit of 1 keeps the result from
    // reaching 0.
    burst.count = static_cast<int>(count);
    // Anticlockwise in the file; the screen's angles run clockwise (y down).
    burst.direction = -direction * kDegToRad;
    burst.spread = spread * kDegToRad;
    burst.spinMin = spinMin * kDegToRad;
    burst.spinMax = spinMax * kDegToRad;
    return burst;
}

}  // namespace

// On failure the result is empty and error holds the reason. Keys that no reader asks for are
// ignored, and an empty object is accepted with the default values.
std::optional<EffectTemplate> EffectTemplate::FromJson(const Value& json, std::string& error) {
    if (!json.is_object()) {
        error = "an effect must be a JSON object";
        return std::nullopt;
    }
    EffectTemplate effect;
    // The readers need doubles to write to, while the fields are narrowed to float and int after
    // the checks; a sorting order of 2.9 becomes 2.
    double deactiveTime = effect.deactiveTime;
    double sortingOrder = effect.sortingOrder;
    if (!ReadBool(json, "isOnlyHDQuality", effect.isOnlyHDQuality, error) ||
        !ReadBool(json, "isEnable_AutoDeactive", effect.isEnable_AutoDeactive, error) ||
        !ReadNumber(json, "deactiveTime", 0.01, 600, deactiveTime, error) ||
        !ReadNumber(json, "sortingOrder", -10000, 10000, sortingOrder, error)) {
        return std::nullopt;
    }
    effect.deactiveTime = static_cast<float>(deactiveTime);
    effect.sortingOrder = static_cast<int>(sortingOrder);
    // An effect may do without particles, but an unusable particles object fails the whole
    // template.
    if (json.contains("particles")) {
        effect.particles = ReadParticles(json["particles"], error);
        if (!effect.particles) {
            // The prefix shows where the key sits, as in "particles: count must be a number from
            // 1.000000 to 500.000000".
            error = "particles: " + error;
            return std::nullopt;
        }
    }
    return effect;
}

Engine::Prefab EffectTemplate::ToPrefab(const std::string& tag) const {
    // The function below runs at each instantiation, when this template may be long gone, so it
    // captures copies and not this.
    const EffectTemplate description = *this;
    return Engine::Prefab(tag, [description, tag](Engine::Transform* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(tag, parent);
        auto* effect = object->AddComponent<EffectObject>();
        // These values must be in place before the pool calls Initialized, which copies
        // _deactiveTime into the countdown.
        effect->_isOnlyHDQuality = description.isOnlyHDQuality;
        effect->_isEnable_AutoDeactive = description.isEnable_AutoDeactive;
        effect->_deactiveTime = description.deactiveTime;
        if (description.particles) {
            // Each instance scatters its particles its own way.
            const auto seed = static_cast<std::uint64_t>(Engine::Random::Range(1, 1 << 30));
            auto* particles = object->AddComponent<Engine::ParticleEmitter>(seed);
            particles->burst = *description.particles;
            particles->sortingOrder = description.sortingOrder;
        }
        // The object is returned as built; hiding it and finding its emitter is left to
        // Initialized.
        return object;
    });
}

}  // namespace MyManager::GameElement::Effect
