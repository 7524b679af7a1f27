/*
 * Keeps the application, screen and device settings in one process-wide record, which the static
 * methods read and write directly. Setters just store: they raise no event and check no range, so
 * the frame loop has to raise the quit and pause events itself. A quit request is likewise a flag
 * to be polled, set either by a call or by a signal. The signal number lives outside the record in
 * an atomic, because a signal handler writes it. The record has no lock, so calls from several
 * threads need outside ordering.
 */
#include "engine/core/application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/recent_record.h"

namespace engine {

namespace {

struct AppState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string productName = "Untitled";
    std::string version = "1.0.0";
    std::string identifier = "untitled";
    std::string companyName = "Unnamed";
    std::string dataPath;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RecentRecord<std::string> urls;
    std::function<void(const std::string&)> urlHandler;
    int targetFrameRate = -1;
    bool playing = true;
    bool focused = true;
    bool quitting = false;
    bool quitRequested = false;
    Event<> quitEvent;
    Event<bool> focusEvent;
    int width = 1080, height = 1920;
    float dpi = 420.0f;
    int sleepTimeout = Screen::SystemSetting;
    // hardware_concurrency() may return 0 when the count is unknown; the max keeps this at 1 or
    // more.
    int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    DeviceType deviceType = DeviceType::Handheld;
    std::string deviceModel = "Virtual Phone";
};

// The quit signal's number, 0 while none came.
std::atomic<int> signalled{0};

// Runs in signal context, where very little is allowed, so it stores the number and leaves the
// rest to whoever polls quitRequested(). A second signal overwrites the first.
void OnQuitSignal(int signal) {
    signalled = signal;
}

// Built on first call, so code running during static initialisation of other files can already use
// it.
AppState& S() {
    static AppState state;
    return state;
}

// An environment variable that is set but empty counts as unset and falls through to the next
// choice. With HOME=/home/u, no XDG_DATA_HOME and the start values above, the result is
// /home/u/.local/share/Unnamed/Untitled. The path is only composed here; no directory is created.
std::string DefaultDataPath() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / S().companyName / S().productName).string();
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}
bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android ||
           S().platform == RuntimePlatform::IPhonePlayer;
}

std::string Application::productName() {
    return S().productName;
}
std::string Application::version() {
    return S().version;
}
std::string Application::identifier() {
    return S().identifier;
}
std::string Application::companyName() {
    return S().companyName;
}
// The names feed the default data path, which is kept once computed, so call this before the first
// persistentDataPath(); a later call leaves that path as it was.
void Application::SetProductInfo(std::string productName, std::string version,
                                 std::string identifier, std::string companyName) {
    S().productName = std::move(productName);
    S().version = std::move(version);
    S().identifier = std::move(identifier);
    S().companyName = std::move(companyName);
}

std::string Application::persistentDataPath() {
    // An empty path means not chosen yet, so setting an empty one brings the default back on the
    // next read.
    if (S().dataPath.empty()) S().dataPath = DefaultDataPath();
    return S().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    S().reachability = r;
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the handler is consulted, so addresses of other schemes, and those opened
    // with no handler set, are counted too.
    S().urls.Add(url);
    Log::Info("Open URL: " + url);
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (web && S().urlHandler) S().urlHandler(url);
}
const std::vector<std::string>& Application::openedUrls() {
    return S().urls.recent();
}
size_t Application::openedUrlCount() {
    return S().urls.total();
}
void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
    S().urlHandler = std::move(handler);
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}

bool Application::isPlaying() {
    return S().playing;
}
bool Application::isFocused() {
    return S().focused;
}
bool Application::isQuitting() {
    return S().quitting;
}
void Application::Quit() {
    S().quitRequested = true;
}
bool Application::quitRequested() {
    // Either source is enough; a signal does not set quitRequested in the record.
    return S().quitRequested || signalled != 0;
}
int Application::quitSignal() {
    return signalled;
}

// Replaces the default action, which would end the process at once. From then on the process stops
// on these signals only if something polls quitRequested(). No SA_RESTART is given, so a blocking
// system call may return early with EINTR.
void Application::InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
Event<>& Application::quitting() {
    return S().quitEvent;
}
Event<bool>& Application::pauseChanged() {
    return S().focusEvent;
}
void Application::SetPlaying(bool playing) {
    S().playing = playing;
}
void Application::SetFocused(bool focused) {
    S().focused = focused;
}
void Application::SetQuitting(bool quitting) {
    S().quitting = quitting;
}
// Both sources have to be cleared, or quitRequested() would stay true.
void Application::ClearQuitRequest() {
    S().quitRequested = false;
    signalled = 0;
}
void Application::ResetForTests() {
    S() = AppState();
}

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetResolution(int width, int height, float dpi) {
    S().width = width;
    S().height = height;
    S().dpi = dpi;
}
int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
}

int SystemInfo::processorCount() {
    return S().processors;
}
DeviceType SystemInfo::deviceType() {
    return S().deviceType;
}
std::string SystemInfo::deviceModel() {
    return S().deviceModel;
}
std::string SystemInfo::deviceUniqueIdentifier() {
    // Derived from the identifier at each call, so it changes with SetProductInfo(); the start
    // value gives "virtual-untitled".
    return "virtual-" + S().identifier;
}
void SystemInfo::SetDevice(int processorCount, DeviceType type, std::string model) {
    S().processors = processorCount;
    S().deviceType = type;
    S().deviceModel = std::move(model);
}

}  // namespace engine
