#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/object.h"
#include "base/time_span.h"

namespace Base {

template <class T>
class RoutineOf;

namespace Detail {

/// One started routine with the chain of routines nested in it.
struct RoutineRun {
  enum class Wait { NextFrame, EndOfFrame, Condition };

  std::coroutine_handle<> root;
  std::coroutine_handle<> innermost;
  std::exception_ptr failure;
  Wait wait = Wait::NextFrame;
  const std::function<bool()>* condition = nullptr;
  uint64_t waitingSinceFrame = 0;
  bool stepping = false;
  bool stopRequested = false;

  /// Deletes the chain's frames, or arranges for that when one of them is executing.
  void Stop();
};

}  // namespace Detail

/// Refers to a started routine. Dropping it does not stop the routine; `co_await` waits for its
/// end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RoutineRun> run) : _run(std::move(run)) {}

  /// False once the routine has ended or was stopped, and for an empty handle.
  bool IsRunning() const;

  /// Ends the routine with all that is nested in it. Harmless when it has ended; a routine that
  /// stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<Detail::RoutineRun> _run;
};

namespace Detail {

template <RoutineRun::Wait kWait>
struct FrameWait : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().run->innermost = routine;
    routine.promise().run->wait = kWait;
  }
};

}  // namespace Detail

/// `co_await NextFrame()` goes on after the updates of the next frame.
struct [[nodiscard]] NextFrame : Detail::FrameWait<Detail::RoutineRun::Wait::NextFrame> {};

/// `co_await EndOfFrame()` goes on when the frame has been drawn.
struct [[nodiscard]] EndOfFrame : Detail::FrameWait<Detail::RoutineRun::Wait::EndOfFrame> {};

/// `co_await WaitUntil(condition)` goes on at once when the condition holds, and otherwise tests it
/// once a frame. The condition may capture the routine's locals and `this` by reference.
class [[nodiscard]] WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() const { return _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    Detail::RoutineRun& run = *routine.promise().run;
    run.innermost = routine;
    run.wait = Detail::RoutineRun::Wait::Condition;
    run.condition = &_condition;
  }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

/// `co_await WaitFor(span)` goes on in the first frame that is at least `span` later.
WaitUntil WaitFor(TimeSpan span);

WaitUntil operator co_await(RoutineHandle routine);

/// A load or a request: anything with `IsDone()` can be awaited through its `Ref`. If it also has
/// `Cancel()`, that is called when the waiting routine is stopped.
template <class T>
  requires requires(T& operation) { operation.IsDone(); }
auto operator co_await(Ref<T> operation) {
  struct Awaiter : WaitUntil {
    explicit Awaiter(Ref<T> awaited)
        : WaitUntil([awaited] { return awaited->IsDone(); }), operation(std::move(awaited)) {}
    Awaiter(const Awaiter&) = delete;
    ~Awaiter() {
      if constexpr (requires { operation->Cancel(); }) {
        if (operation && !operation->IsDone()) operation->Cancel();
      }
    }
    Ref<T> operation;
  };
  return Awaiter(std::move(operation));
}

namespace Detail {

struct PromiseBase {
  struct ReturnToParent : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
      const PromiseBase& promise = ended.promise();
      if (promise.parent) return promise.parent;
      promise.run->failure = promise.failure;
      return std::noop_coroutine();
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToParent final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  RoutineRun* run = nullptr;
  std::coroutine_handle<> parent;
  std::exception_ptr failure;
  std::shared_ptr<const Object> owner;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result = std::move(value); }
  T TakeResult() { return std::move(result).value(); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() const {}
  void TakeResult() const {}
};

template <class T>
struct Promise : PromiseResult<T> {
  Promise() = default;

  template <class Self, class... Args>
    requires std::is_polymorphic_v<Self>
  explicit Promise(const Self& self, const Args&...) {
    if (const Object* object = ObjectOf(&self)) this->owner = object->weak_from_this().lock();
  }

  RoutineOf<T> get_return_object() {
    return RoutineOf<T>(std::coroutine_handle<Promise>::from_promise(*this));
  }
};

template <class T>
constexpr bool kOwnsItsValue = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

template <class... Parameters>
constexpr bool kSafeParameters = true;

template <class First, class... Rest>
constexpr bool kSafeParameters<First, Rest...> =
    (kOwnsItsValue<First> || std::is_polymorphic_v<std::remove_reference_t<First>>) &&
    std::conjunction_v<std::bool_constant<kOwnsItsValue<Rest>>...>;

}  // namespace Detail

/// A stepped routine that gives its waiter a `T`. Calling the function only prepares it: it runs
/// when it is awaited or started on a `RoutineScheduler`. A member routine keeps its `Object`
/// alive. Awaiting a default-constructed `Routine` goes on at once.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  RoutineOf() = default;
  explicit RoutineOf(std::coroutine_handle<Detail::Promise<T>> frame) : _frame(frame) {}
  RoutineOf(RoutineOf&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  RoutineOf& operator=(RoutineOf other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~RoutineOf() {
    if (_frame) _frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_frame); }

  bool await_ready() const { return !_frame; }
  template <class Parent>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Parent> parent) {
    _frame.promise().run = parent.promise().run;
    _frame.promise().parent = parent;
    return _frame;
  }
  T await_resume() {
    if (!_frame) return Detail::PromiseResult<T>().TakeResult();
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
    return _frame.promise().TakeResult();
  }

  /// Lets a routine whose result nobody wants be used wherever a plain `Routine` is.
  template <std::same_as<void> Void>
    requires(!std::is_void_v<T>)
  operator RoutineOf<Void>() && {
    return DropResult<Void>(std::move(*this));
  }

 private:
  friend class RoutineScheduler;

  template <class Void>
  static RoutineOf<Void> DropResult(RoutineOf routine) {
    co_await routine;
  }

  std::coroutine_handle<Detail::Promise<T>> _frame;
};

using Routine = RoutineOf<void>;

}  // namespace Base

template <class T, class... Parameters>
struct std::coroutine_traits<Base::RoutineOf<T>, Parameters...> {
  static_assert(Base::Detail::kSafeParameters<Parameters...>,
                "A routine outlives its caller: take parameters by value, and make it a free "
                "function or a member of an Object, never a lambda");
  using promise_type = Base::Detail::Promise<T>;
};
