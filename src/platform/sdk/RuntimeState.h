#pragma once

#include "platform/engine/Runtime.h"

namespace Sdk {

// A stand-in's state belongs to one runtime: a new runtime (the game started again, the next
// test) and a Reset start it afresh. `State` carries the runtime it belongs to and a generation
// that counts up on every fresh start, so that answers still on their way can tell they belong
// to no one.
template <class State>
void StartStateAfresh(State& state) {
    const int generation = state.generation + 1;
    state = State{};
    state.runtime = Engine::Runtime::Current();
    state.generation = generation;
}

// The state of the current runtime, started afresh when the runtime changed.
template <class State>
State& LiveState(State& state) {
    if (state.runtime != Engine::Runtime::Current()) {
        StartStateAfresh(state);
    }
    return state;
}

}  // namespace Sdk
