/*
 * Creates a canvas only when the caller's reference is empty, and otherwise hands back the
 * existing one's transform.
 */
#include "platform/sdk/OverlayCanvas.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetFactory.h"

namespace Sdk {

Engine::Transform* OverlayCanvasRoot(Engine::Ref<Engine::GameObject>& canvas, const char* name,
                                     int sortingOrder) {
    // On later calls the name and sorting order are ignored.
    if (!canvas) {
        Engine::UI::WidgetFactory::EnsureEventSystem();
        Engine::UI::Canvas* made = Engine::UI::WidgetFactory::CreateCanvas(name, sortingOrder);
        Engine::Object::DontDestroyOnLoad(made->gameObject());
        canvas = made->gameObject();
    }
    return canvas->transform();
}

}  // namespace Sdk
