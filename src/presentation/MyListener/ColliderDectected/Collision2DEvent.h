#pragma once

#include "platform/engine/Collider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MyManager::MyListener::ColliderDectected {

// What a 2D collision relay raises: the contact (the other collider first) and the relay's own
// object.
class Collision2DEvent : public Engine::Event<const Engine::Collision2D&, Engine::GameObject*> {};

}  // namespace MyManager::MyListener::ColliderDectected
