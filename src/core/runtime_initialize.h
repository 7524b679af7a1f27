#pragma once
// What the framework sets up when the application starts, before any scene.

namespace Lumoworks::RuntimeInitialize {

// Before the splash screen: the save store subscribes to pause and quit and reads its file.
void BeforeSplashScreen();
// Before the first scene loads: the application tracker, kept for the whole run.
void BeforeSceneLoad();

}  // namespace Lumoworks::RuntimeInitialize
