#pragma once

// The one place that names the compiler's coroutine library. A toolchain that still ships it
// as <experimental/coroutine> is supported by changing this header only; every other file uses
// Engine::co::.
#include <coroutine>

namespace Engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::co
