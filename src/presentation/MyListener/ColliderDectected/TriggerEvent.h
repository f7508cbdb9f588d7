#pragma once

#include "platform/engine/Collider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MyManager::MyListener::ColliderDectected {

// What a trigger relay raises: the other collider and the relay's own object.
class TriggerEvent : public Engine::Event<Engine::Collider2D*, Engine::GameObject*> {};

}  // namespace MyManager::MyListener::ColliderDectected
