#pragma once
// The in-app browser: pages opened from links and prompts. There is no browser view here: each
// page is recorded and its address handed to the application (which opens http and https
// addresses in the system browser when there is a screen).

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
    static const std::vector<BrowserPage>& openedPages();
    static void ClearRecord();
};

}  // namespace sdk
