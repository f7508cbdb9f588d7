/*
 * Writes the live scene as JSON text, for tests and tools to read. Layout is rebuilt first, then
 * each root object is walked depth first into one flat array, where the path rather than nesting
 * shows the hierarchy. Keys for rectangle, sprite and text appear only on objects that have them,
 * so a reader must allow for their absence.
 */
#include "platform/host/SceneDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/Renderer2D.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {
// Hundredths of a unit: enough for any test, and readable.
double Tidy(float v) {
    // Widened to double before rounding, so 0.1f prints as 0.1 and not with a float's tail;
    // 12.3456 becomes 12.35.
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

nlohmann::ordered_json RectJson(const Rect& r) {
    return nlohmann::ordered_json::array({Tidy(r.x), Tidy(r.y), Tidy(r.width), Tidy(r.height)});
}

void DumpObject(const GameObject* object, const std::string& parentPath,
                nlohmann::ordered_json& out) {
    // A root's path is its bare name and a child's is like "Canvas/Panel/Title". Siblings with
    // equal names get equal paths, so a path need not be unique.
    const std::string path =
        parentPath.empty() ? object->name() : parentPath + "/" + object->name();
    nlohmann::ordered_json entry;
    entry["path"] = path;
    entry["name"] = object->name();
    entry["active"] = object->activeInHierarchy();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (Component* component : object->components()) {
        // The cast also matches classes derived from Transform, so those are left out of the list
        // too.
        if (dynamic_cast<Transform*>(component) == nullptr) {
            components.push_back(component->TypeName());
        }
    }
    entry["components"] = std::move(components);
    // A RectTransform takes precedence. Other renderers need a main camera to have screen bounds,
    // and without one the entry has no "rect".
    if (const auto* rt = object->GetComponent<UI::RectTransform>()) {
        entry["rect"] = RectJson(rt->ScreenRect());
    } else if (const auto* renderer = object->GetComponent<Renderer2D>()) {
        if (const Camera* camera = Camera::main()) {
            if (auto bounds = renderer->ScreenBounds(*camera)) {
                entry["rect"] = RectJson(*bounds);
            }
        }
    }
    // An image with no active sprite does not end the search; a sprite renderer on the same object
    // is tried next.
    if (const auto* image = object->GetComponent<UI::Image>();
        image && !image->activeSprite().empty()) {
        entry["sprite"] = image->activeSprite();
    } else if (const auto* sprite = object->GetComponent<SpriteRenderer>();
               sprite && !sprite->sprite.empty()) {
        entry["sprite"] = sprite->sprite;
    }
    // The field is asked first, so an object with both components reports what the field holds.
    if (const auto* field = object->GetComponent<UI::InputField>()) {
        entry["text"] = field->text();
    } else if (const auto* text = object->GetComponent<UI::Text>()) {
        entry["text"] = text->text();
    }
    // Added before the children are visited, so a parent comes before its descendants. `entry` is
    // moved from here, but `path` is a separate string and still good for the recursion.
    out.push_back(std::move(entry));
    const Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        DumpObject(t->GetChild(i)->gameObject(), path, out);
    }
}
}  // namespace

std::string SceneDump::ToJson() {
    UI::LayoutRebuilder::RebuildAll();
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // With no current runtime the result is still a valid document, with an empty "objects" array.
    if (const Runtime* runtime = Runtime::Current()) {
        for (const GameObject* root : runtime->RootObjects()) {
            DumpObject(root, "", objects);
        }
    }
    nlohmann::ordered_json document;
    document["objects"] = std::move(objects);
    return document.dump(1) + "\n";
}

WriteError SceneDump::Write(const std::filesystem::path& path) {
    return WriteFileAtomically(path, ToJson());
}

}  // namespace Engine
