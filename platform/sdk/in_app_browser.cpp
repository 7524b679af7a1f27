/*
 * Keeps one list of opened pages for the whole process: opening a page appends it before handing
 * the address to the application, and entries stay until ClearRecord empties it.
 */
#include "sdk/in_app_browser.h"

#include "engine/application.h"

namespace sdk {

namespace {
std::vector<BrowserPage>& Pages() {
    static std::vector<BrowserPage> pages;
    return pages;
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
