/*
 * Names one-argument event types by deriving an empty class from the engine's event template for
 * each argument type. The classes add no members, so subscribing and raising work as in the base,
 * yet each is a type of its own.
 */
#pragma once
// One-argument events that scenes bind listeners to.

#include <string>

#include "audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
// Declarations are enough because the events pass these types by pointer; a listener that uses the
// object needs the full header.
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace Lumoworks {

class BindableEventInt : public engine::Event<int> {};
class BindableEventFloat : public engine::Event<float> {};
class BindableEventString : public engine::Event<std::string> {};
class BindableEventBool : public engine::Event<bool> {};
class BindableEventVector2 : public engine::Event<engine::Vector2> {};
class BindableEventVector3 : public engine::Event<engine::Vector3> {};
class BindableEventQuaternion : public engine::Event<engine::Quaternion> {};
class BindableEventColor : public engine::Event<engine::Color> {};
// The argument is a raw pointer without ownership, so a listener that stores it is not told when
// the object is destroyed.
class BindableEventTransform : public engine::Event<engine::Transform*> {};
class BindableEventSceneObject : public engine::Event<engine::GameObject*> {};
class BindableEventTexture2D : public engine::Event<engine::Texture2D*> {};
class BindableEventAudioClip : public engine::Event<audio::AudioClipRef> {};

}  // namespace Lumoworks
