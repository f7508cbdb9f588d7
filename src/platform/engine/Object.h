#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class GameObject;

// Base of everything that lives in the scene: game objects and their components. The scene owns
// them; game code holds plain pointers and asks a Ref<T> whether one is still alive.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the life of the process; never reused.
    uint64_t GetInstanceID() const { return instanceId_; }
    // The object's name; a component answers with its game object's name.
    virtual const std::string& name() const = 0;

    // Destroys a game object (with its children) or a component at the end of the current
    // frame. Its callbacks and routines stop at once; pointers stay valid until the frame ends.
    // Null is ignored.
    static void Destroy(Object* object);
    // Destroys the object once `delaySeconds` of scaled time have passed (at the end of that
    // frame), unless something destroyed it before.
    static void Destroy(Object* object, float delaySeconds);
    // Keeps the object's root game object alive across scene switches.
    static void DontDestroyOnLoad(Object* object);

    // A token that expires when this object is deleted; what Ref<T> watches.
    std::weak_ptr<const bool> LifeToken() const { return life_; }

  protected:
    Object();

  private:
    uint64_t instanceId_;
    std::shared_ptr<const bool> life_;
};

}  // namespace Engine
