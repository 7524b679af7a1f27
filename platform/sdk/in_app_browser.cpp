#include "sdk/in_app_browser.h"

#include "engine/core/application.h"
#include "engine/core/world_context.h"

namespace sdk {

namespace {
struct Opened {
    std::vector<BrowserPage> pages;
};

std::vector<BrowserPage>& Pages() {
    return engine::WorldContext::Get<Opened>().pages;
}
}  // namespace

void InAppBrowser::OpenURL(const std::string& url, const std::string& title,
                           const BrowserOptions& options) {
    Pages().push_back({url, title, options});
    engine::Application::OpenURL(url);
}

const std::vector<BrowserPage>& InAppBrowser::openedPages() {
    return Pages();
}
void InAppBrowser::ClearRecord() {
    Pages().clear();
}

}  // namespace sdk
