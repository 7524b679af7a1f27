#pragma once
// The in-app browser: pages opened from links and prompts. There is no browser view here: each
// page's address is handed to the application (which opens http and https addresses in the
// system browser when there is a screen), and the latest pages are recorded.

#include <cstddef>
#include <string>
#include <vector>

namespace sdk {

struct BrowserOptions {
    bool showToolbar = true;
    bool showBackButton = true;
};

struct BrowserPage {
    std::string url;
    std::string title;
    BrowserOptions options;
};

class InAppBrowser {
  public:
    static void OpenURL(const std::string& url, const std::string& title,
                        const BrowserOptions& options = {});
    // The latest pages opened (a bounded window), and how many were opened in all.
    static const std::vector<BrowserPage>& openedPages();
    static size_t openedPageCount();
    static void ClearRecord();
};

}  // namespace sdk
