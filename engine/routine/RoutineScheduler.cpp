#include "engine/routine/RoutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
namespace eng {
struct RoutineScheduler::Impl {};
RoutineScheduler::RoutineScheduler() : _impl(nullptr) {}
RoutineScheduler::~RoutineScheduler() = default;
RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().Routines(); }
RoutineHandle RoutineScheduler::Start(Component&, Routine) { return {}; }
void RoutineScheduler::Stop(RoutineHandle) {}
void RoutineScheduler::StopAll(const Component&) {}
void RoutineScheduler::StopEverything() {}
bool RoutineScheduler::IsRunning(RoutineHandle) const { return false; }
std::size_t RoutineScheduler::Count() const { return 0; }
void RoutineScheduler::OnPhysicsStep() {}
void RoutineScheduler::OnFrame() {}
void RoutineScheduler::OnEndOfFrame() {}
Routine DelayedCall(std::function<void()> fn, float) { fn(); co_return; }
}  // namespace eng
