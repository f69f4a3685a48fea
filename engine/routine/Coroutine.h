// The coroutine library under one name. g++ and clang's desktop libc++ ship
// <coroutine>; the libc++ emscripten 3.1 brings has only the Coroutines TS
// header, which clang 14 still accepts for C++20 coroutines.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::coro
#endif
