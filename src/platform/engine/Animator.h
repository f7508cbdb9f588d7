#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatorState.h"
#include "platform/engine/AnimatorTransition.h"
#include "platform/engine/Component.h"

namespace Engine {

// A small state machine of keyframed animations on its object: the exit arrow's "Active" and
// "Deactive", a button's pulse, a panel's entrance. States key the object's local position,
// scale and rotation, and through bound setters its alpha and sprite frame. Named triggers and
// bool / integer parameters fire transitions; animation events call handlers by name.
//
//     auto* anim = arrow->AddComponent<Engine::Animator>();
//     anim->AddState({.name = "Idle", .loop = true});
//     anim->AddState(blinkState);
//     anim->AddTransition({.from = "Idle", .to = "Blink", .trigger = "Active"});
//     anim->AddTransition({.to = "Idle", .trigger = "Deactive"});
//     anim->SetTrigger("Active");
class Animator : public Component {
  public:
    // The first state added is the default, entered when the animator starts.
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state at its start; false (warning) for an unknown state.
    bool Play(std::string_view state);
    const std::string& CurrentState() const { return current_; }
    // Seconds into the current state (within the loop for looping states).
    float StateTime() const { return time_; }
    bool IsInState(std::string_view state) const { return current_ == state; }

    // Where alpha and sprite-frame keys go (the sprite or image on this object).
    void BindAlpha(std::function<void(float)> setter) { alphaSetter_ = std::move(setter); }
    void BindSpriteFrame(std::function<void(const std::string&)> setter) {
        spriteSetter_ = std::move(setter);
    }
    // Runs `handler` for the animation event `name`; receivers on the object are asked too.
    void SetEventHandler(std::string name, std::function<void()> handler);

    // Runs on unscaled time (menus animate while the game is paused).
    bool unscaledTime = false;
    float speed = 1.0f;

    std::string TypeName() const override { return "Animator"; }

    // Whether an enabled animator is changing something: a state still playing, or a looping
    // one whose keys move. The window host keeps drawing while one is.
    static bool IsAnyAnimating();
    // Whether an animator plays a state that ends (not a loop: loops are decoration, which the
    // window may draw at a lower rate).
    static bool IsAnyPlayingOnce();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    const AnimatorState* Find(std::string_view name) const;
    bool IsAnimating() const;
    void Enter(const std::string& name);
    void Apply(const AnimatorState& state, float time);
    void FireEvents(const AnimatorState& state, float from, float to);
    void Dispatch(const std::string& name);
    bool TryTransitions(bool ended);
    bool Holds(const AnimatorCondition& condition) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0.0f;
    bool ended_ = false;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::function<void(float)> alphaSetter_;
    std::function<void(const std::string&)> spriteSetter_;
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine
