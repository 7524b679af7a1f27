#pragma once
// Facts about the application and the device, and the pause and quit notices.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor
};
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};
enum class DeviceType { Unknown, Handheld, Console, Desktop };

const char* ToString(RuntimePlatform platform);

class Application {
  public:
    // The platform the build targets (a setting; Android unless changed).
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    static std::string productName();
    static std::string version();
    static std::string identifier();
    static std::string companyName();
    static void SetProductInfo(std::string productName, std::string version, std::string identifier,
                               std::string companyName);

    // Under $XDG_DATA_HOME (or ~/.local/share) unless set.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Recorded; a handler (the on-screen backend) may open http and https addresses.
    static void OpenURL(const std::string& url);
    // The latest addresses opened (a bounded window), and how many were opened in all.
    static const std::vector<std::string>& openedUrls();
    static size_t openedUrlCount();
    static void SetUrlHandler(std::function<void(const std::string&)> handler);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool isPlaying();
    static bool isFocused();
    static bool isQuitting();

    // Asks the frame loop to quit at the end of the current frame.
    static void Quit();
    static bool quitRequested();
    // SIGINT and SIGTERM ask to quit, so that the quit notice runs.
    static void InstallQuitSignalHandlers();
    // The signal that asked to quit, 0 when none did.
    static int quitSignal();

    // Raised once when the application quits, after the components' quit hooks.
    static Event<>& quitting();
    // Raised on every pause (true) and resume (false), after the components' pause hooks.
    static Event<bool>& pauseChanged();

    // Internal: set by the frame loop.
    static void SetPlaying(bool playing);
    static void SetFocused(bool focused);
    static void SetQuitting(bool quitting);
    static void ClearQuitRequest();
    // Restores every setting to its start value (between tests).
    static void ResetForTests();
};

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static void SetResolution(int width, int height, float dpi);
    static int sleepTimeout();  // -1: never sleep
    static void SetSleepTimeout(int timeout);
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class SystemInfo {
  public:
    static int processorCount();
    static DeviceType deviceType();
    static std::string deviceModel();
    static std::string deviceUniqueIdentifier();
    static void SetDevice(int processorCount, DeviceType type, std::string model);
};

}  // namespace engine
