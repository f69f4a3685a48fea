// Inside of the routine scheduler, shared by RoutineScheduler.cpp and
// RoutineHooks.cpp. Started routines live in slots of `tasks`; a handle is a
// slot and its generation. Each phase has a list of wait entries in the order
// the waits began; an entry is live while its routine's waitSeq matches.
#pragma once

#include <cassert>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include "engine/routine/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {
namespace detail {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::uint64_t kNotEnded = std::numeric_limits<std::uint64_t>::max();
// Frame times are float deltas summed in double; a mark may fall a hair short.
inline constexpr double kTimeEpsilon = 1e-6;

// "Type of 'object'" for error lines.
std::string OwnerText(ObjectId owner);
// The exception being handled, as text; call only inside a catch or unhandled_exception.
std::string CurrentExceptionText();

}  // namespace detail

struct RoutineScheduler::Impl {
  struct Task {
    coro::coroutine_handle<> root;  // null while the slot is free
    coro::coroutine_handle<> leaf;  // innermost frame, resumed next
    ObjectId owner;
    const char* name = "";
    std::uint64_t waitSeq = 0;  // the one wait entry allowed to resume it
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = detail::kNone;
    std::uint32_t nextOwned = detail::kNone;
    bool linked = false;   // in its owner's list
    bool running = false;  // its code is on the stack: never destroy it now
    bool stopped = false;  // ended, stopped or faulted; dropped once back here
    bool awaited = false;  // some WaitFor waits on it
  };
  // 32 bytes: the OnFrame sweep reads one per waiting routine.
  struct Entry {
    std::uint64_t seq;
    std::uint32_t slot;
    detail::WaitKind kind;
    union {
      std::int64_t count;  // frame or step the wait was asked in
      double at;           // clock mark for Seconds and Realtime
      void* ctx;           // predicate of Until and While
    };
    bool (*check)(void*);
  };
  struct ForEntry {
    std::uint64_t seq;
    std::uint32_t slot;
    std::uint64_t target;
    std::uint64_t endedIn;  // phase serial the target ended in
  };
  enum class Verdict { Keep, Resume, Gone };

  std::vector<Task> tasks;
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> ownerHead;  // first task slot, by ObjectId::index
  std::vector<Entry> physics, frame, end;
  std::vector<Entry> visiting;  // the list a phase runs through
  std::vector<ForEntry> waitFor;
  std::vector<std::uint64_t> stopStack;  // StopAll nests: each call uses its own top
  std::uint64_t seq = 0;
  std::uint64_t phaseSerial = 0;
  std::size_t live = 0;
  // Clocks, read once per phase.
  std::int64_t frameCount = 0;
  std::int64_t stepCount = 0;
  double time = 0;
  double realTime = 0;

  static std::uint64_t IdOf(std::uint32_t slot, std::uint32_t generation) {
    return (std::uint64_t{generation} << 32) | (std::uint64_t{slot} + 1);
  }
  std::uint64_t IdOf(std::uint32_t slot) const { return IdOf(slot, tasks[slot].generation); }

  Task* Find(RoutineHandle h) {
    const std::uint64_t low = h.id & 0xffffffffu;
    if (low == 0 || low > tasks.size()) return nullptr;
    Task& t = tasks[low - 1];
    return t.root && t.generation == (h.id >> 32) ? &t : nullptr;
  }

  std::uint32_t Allocate() {
    if (!freeSlots.empty()) {
      const std::uint32_t slot = freeSlots.back();
      freeSlots.pop_back();
      return slot;
    }
    tasks.emplace_back();
    return static_cast<std::uint32_t>(tasks.size() - 1);
  }

  void Link(std::uint32_t slot) {
    Task& t = tasks[slot];
    const std::uint32_t index = t.owner.index;
    if (index >= ownerHead.size()) ownerHead.resize(index + 1, detail::kNone);
    t.prevOwned = detail::kNone;
    t.nextOwned = ownerHead[index];
    if (t.nextOwned != detail::kNone) tasks[t.nextOwned].prevOwned = slot;
    ownerHead[index] = slot;
    t.linked = true;
  }

  void Unlink(std::uint32_t slot) {
    Task& t = tasks[slot];
    if (!t.linked) return;
    if (t.prevOwned != detail::kNone)
      tasks[t.prevOwned].nextOwned = t.nextOwned;
    else
      ownerHead[t.owner.index] = t.nextOwned;
    if (t.nextOwned != detail::kNone) tasks[t.nextOwned].prevOwned = t.prevOwned;
    t.linked = false;
  }

  // Marks the routine over; its frame goes now or, if its code runs, once it is back.
  void MarkStopped(std::uint32_t slot) {
    Task& t = tasks[slot];
    if (t.stopped) return;
    t.stopped = true;
    --live;
    Unlink(slot);
  }

  void Drop(std::uint32_t slot) {
    MarkStopped(slot);
    Task& t = tasks[slot];
    assert(!t.running && "a routine frame must not be destroyed while its code runs");
    coro::coroutine_handle<> root = t.root;  // destroy() is not const in the Coroutines TS
    const std::uint64_t id = IdOf(slot);
    const bool awaited = t.awaited;
    t.root = t.leaf = {};
    t.owner = {};
    t.waitSeq = 0;
    t.stopped = t.awaited = false;
    if (++t.generation == 0) t.generation = 1;
    freeSlots.push_back(slot);
    if (awaited)
      for (ForEntry& f : waitFor)
        if (f.target == id && f.endedIn == detail::kNotEnded) f.endedIn = phaseSerial;
    root.destroy();  // last: locals' destructors may start or stop routines
  }

  void Resume(std::uint32_t slot) {
    coro::coroutine_handle<> leaf;
    {
      Task& t = tasks[slot];
      assert(Object::Find(t.owner) && "a component died without RoutineScheduler::StopAll");
      t.running = true;
      leaf = t.leaf;
    }
    leaf.resume();
    Task& t = tasks[slot];  // the vector may have grown meanwhile
    t.running = false;
    if (t.stopped || t.root.done()) Drop(slot);
  }

  void Stop(RoutineHandle h) {
    Task* t = Find(h);
    if (!t || t->stopped) return;
    const auto slot = static_cast<std::uint32_t>((h.id & 0xffffffffu) - 1);
    MarkStopped(slot);
    if (!tasks[slot].running) Drop(slot);
  }

  Verdict AskPredicate(const Entry& e) {
    tasks[e.slot].running = true;  // the predicate lives in the frame
    bool holds = false;
    try {
      holds = e.check(e.ctx);
    } catch (...) {
      Log::Error("Routine '" + std::string(tasks[e.slot].name) + "' on " +
                 detail::OwnerText(tasks[e.slot].owner) + ": its wait condition threw " +
                 detail::CurrentExceptionText() + "; the routine is dropped");
      MarkStopped(e.slot);
    }
    tasks[e.slot].running = false;
    if (tasks[e.slot].stopped) {
      Drop(e.slot);
      return Verdict::Gone;
    }
    return holds == (e.kind == detail::WaitKind::Until) ? Verdict::Resume : Verdict::Keep;
  }

  Verdict FrameReady(const Entry& e) {
    switch (e.kind) {
      case detail::WaitKind::NextFrame:
        return frameCount > e.count ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Seconds:
        return time >= e.at - detail::kTimeEpsilon ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Realtime:
        return realTime >= e.at - detail::kTimeEpsilon ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Until:
      case detail::WaitKind::While:
        return AskPredicate(e);
      default:
        return Verdict::Resume;
    }
  }

  // Resumes the ready waiters of one phase list and of WaitFor, oldest wait
  // first. Only waits present when the phase began are looked at: the list is
  // swapped out, so waits asked for meanwhile land in a fresh one.
  template <class Ready>
  void RunPhase(std::vector<Entry>& list, Ready ready) {
    assert(visiting.empty() && "routine phases do not nest");
    ++phaseSerial;
    visiting.swap(list);
    const std::size_t n = visiting.size();
    const std::size_t m = waitFor.size();
    std::size_t i = 0, j = 0, keptI = 0, keptJ = 0;
    while (i < n || j < m) {
      if (j == m || (i < n && visiting[i].seq < waitFor[j].seq)) {
        const Entry e = visiting[i++];
        if (tasks[e.slot].waitSeq != e.seq) continue;  // dropped since
        const Verdict v = ready(e);
        if (v == Verdict::Keep) visiting[keptI++] = e;
        if (v == Verdict::Resume) Resume(e.slot);
      } else {
        const ForEntry f = waitFor[j++];
        if (tasks[f.slot].waitSeq != f.seq) continue;
        if (f.endedIn >= phaseSerial)
          waitFor[keptJ++] = f;
        else
          Resume(f.slot);
      }
    }
    // Kept waits began before any asked for during the phase.
    if (keptI > 0) {
      visiting.resize(keptI);
      visiting.insert(visiting.end(), list.begin(), list.end());
      list.swap(visiting);
    }
    visiting.clear();
    for (std::size_t k = m; k < waitFor.size(); ++k) waitFor[keptJ++] = waitFor[k];
    waitFor.resize(keptJ);
  }
};

}  // namespace eng
