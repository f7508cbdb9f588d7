#pragma once

// Lotrix's engine: everything game code needs to write components in one include.
//
// Frame order (Runtime::Step), each step over components in the order they were added:
//   1. time advances (deltaTime = min(unscaled, maximumDeltaTime) * timeScale), frameCount + 1
//   2. input hook (the platform reads events)
//   3. Start for every enabled, active component that has not started yet
//   4. 2D contacts: trigger and collision enter / stay / exit
//   5. Update
//   6. main-thread queue (posted actions, task continuations), then routines whose wait is
//      over: a frame, seconds (scaled / real), a condition, a finished task
//   7. LateUpdate
//   8. draw hook (the render layer draws the frame)
//   9. routines waiting for the end of the frame
//  10. deferred destroys: OnDisable, OnDestroy (children first), then deletion
//  11. a pending scene switch: every object not kept by DontDestroyOnLoad is destroyed, then
//      the scene's builder runs (its objects wake when it returns; they start next frame)
//  12. a quit requested with Application::Quit(): OnApplicationQuit, preferences saved
//
// A component added during a frame wakes (Awake, OnEnable) at once and starts in the next
// frame's Start step. A routine runs up to its first wait inside StartCoroutine; every wait
// except WaitForEndOfFrame lasts at least until the next frame.

#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/CreationBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Random.h"
#include "platform/engine/RaycastHit2D.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
