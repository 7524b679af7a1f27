#pragma once
// What a scene load behind the loading screen asks of it: the presentation's loading panel, held
// by the panel service.

namespace Lumoworks {

class ILoadingScreen {
  public:
    virtual ~ILoadingScreen() = default;
    virtual bool IsLoadingScreenVisible() const = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen() = 0;
};

// The service that holds the loading screen.
class ILoadingScreenProvider {
  public:
    virtual ~ILoadingScreenProvider() = default;
    // Nothing when there is none.
    virtual ILoadingScreen* LoadingScreen() const = 0;
};

}  // namespace Lumoworks
