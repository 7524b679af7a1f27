#pragma once
// The test that player actions pass before they act: without a connection, from a set level on,
// play waits behind the no-internet popup unless the settings allow play without internet.

#include <functional>

#include "engine/core/component.h"

namespace Lumoworks::PopupSystem::NoInternetGate {

// True when play without internet is not allowed, there is no connection and the 0-based level
// number has reached levelsBeforeNoInternetPopup.
bool IsBlocking();

// When the gate blocks: shows a new no-internet popup and returns true (the action stops there);
// once the popup has closed, clears the owner's isClicked and runs the action again, which
// tests the gate anew. Nothing runs once the owner is gone. Without a popup template, isClicked
// is cleared at once so that the action can be tried again.
bool Blocks(engine::Component& owner, bool& isClicked, std::function<void()> action);

}  // namespace Lumoworks::PopupSystem::NoInternetGate
