/*
 * Maps a tap position to a link in the text and opens its id as a web address. Awake must have
 * found the text on the same object, otherwise taps are ignored.
 */
#include "framework/custom_link_handler.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/ui_canvas.h"
#include "sdk/in_app_browser.h"

namespace Lumoworks::Framework {

void CustomLinkHandler::Awake() {
    text = GetComponent<engine::Text>();
}

void CustomLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
    if (!text) return;
    engine::Canvas* canvas = text->canvas();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // The camera comes from the root canvas and stays null when there is no canvas.
    const engine::Camera* camera = root ? root->worldCamera() : nullptr;
    int index = text->FindIntersectingLink(eventData.position, camera);
    if (index < 0) return;
    const std::string& id = text->links()[static_cast<size_t>(index)].id;
    if (id.empty()) return;
    // Texts can come from remote values: only web pages are opened.
    if (id.rfind("http://", 0) != 0 && id.rfind("https://", 0) != 0) {
        engine::Log::Warning("CustomLinkHandler: only http and https links open; not " + id);
        return;
    }
    sdk::InAppBrowser::OpenURL(id, engine::Application::productName());
}

}  // namespace Lumoworks::Framework
