/*
 * Records each opened page in a store obtained from the world context, then hands the address to
 * the application. Title and options go into the record alone and do not reach the application;
 * reading and clearing use the same store.
 */
#include "sdk/in_app_browser.h"

#include "engine/core/application.h"
#include "engine/core/recent_record.h"
#include "engine/core/world_context.h"

namespace sdk {

namespace {
struct Opened {
    engine::RecentRecord<BrowserPage> pages;
};

engine::RecentRecord<BrowserPage>& Pages() {
    return engine::WorldContext::Get<Opened>().pages;
}
}  // namespace

void InAppBrowser::OpenURL(const std::string& url, const std::string& title,
                           const BrowserOptions& options) {
    Pages().Add({url, title, options});
    engine::Application::OpenURL(url);
}

const std::vector<BrowserPage>& InAppBrowser::openedPages() {
    return Pages().recent();
}
size_t InAppBrowser::openedPageCount() {
    return Pages().total();
}
void InAppBrowser::ClearRecord() {
    Pages().Clear();
}

}  // namespace sdk
