/*
 * Starts, tracks and stops coroutines through a host node that is kept across scenes. Ordinary
 * routines run on the host's ApplicationBehaviour. Manual ones stay in a list here, get their
 * first step when started and further ones from OnFrame, which then removes those that have
 * finished.
 */
#include "framework/scheduling/application_manager.h"

#include <algorithm>

#include "platform/base/log.h"

namespace brisko {
namespace {

// Runs a routine for as long as its owner lives. The wait it builds ends when the inner one does
// or the owner expires, so a long wait is cut short, and the loop's test then prevents another
// step.
Routine WhileAlive(std::weak_ptr<void> owner, Routine routine) {
    while (!owner.expired() && routine.Step()) {
        // The reference holds during the wait because the routine is not stepped again until it is
        // over.
        const Wait& inner = routine.CurrentWait();
        Wait wait([&] { return owner.expired() || inner.IsOver(); }, inner.IsAtEndOfFrame());
        co_await wait;
    }
}

}  // namespace

void ApplicationBehaviour::OnFrame() {
    if (!manager_) return;
    // Stepping comes first, so a routine that finishes in this frame is also removed in it.
    manager_->StepManualRoutines();
    manager_->ClearFinishRoutines();
}

ApplicationManager::ApplicationManager() : host_(Node::Create("ApplicationManagerGO")) {
    host_.KeepAcrossScenes();
    host_.AddComponent<ApplicationBehaviour>().Init(*this);
}

RoutineHandle ApplicationManager::StartUntracked(Routine routine) {
    ApplicationBehaviour* host = applicationBehaviour();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle ApplicationManager::StartRoutine(Routine routine) {
    const RoutineHandle handle = StartUntracked(std::move(routine));
    routines_.push_back(handle);
    // Pruning at each start keeps the list from growing with routines that are over.
    std::erase_if(routines_, [](const RoutineHandle& tracked) { return !tracked.IsRunning(); });
    return handle;
}

RoutineHandle ApplicationManager::StartRoutine(const Lifetime& owner, Routine routine) {
    return StartRoutine(WhileAlive(owner.Watch(), std::move(routine)));
}

void ApplicationManager::StopRoutine(const RoutineHandle& handle) {
    // Stops tracked routines only; a handle from StartUntracked is ignored.
    if (std::erase(routines_, handle)) handle.Stop();
}

void ApplicationManager::StopAllRoutines() {
    // The list is emptied before the first Stop, so a routine started meanwhile goes into the new
    // list and not the one being walked.
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
    // Only marked here, since one of them may be the caller; ClearFinishRoutines removes them
    // later.
    for (ManualRoutine& manual : manualRoutines_) manual.finished = true;
}

void ApplicationManager::ManualRoutine::Step() {
    // A routine that asks for its own step while it is running returns here instead of being
    // entered twice.
    if (finished || std::exchange(stepping, true)) return;
    bool waiting = false;
    Contain([&] { waiting = routine.Step(); });
    stepping = false;
    // StopAllRoutines may have set the mark during the step, so a routine that still waits must
    // not clear it.
    finished = finished || !waiting;
}

int ApplicationManager::StartRoutineManual(Routine routine) {
    const int id = GenerateManualRoutineID();
    manualRoutines_.push_back({id, std::move(routine)});
    // The first step happens before the caller has the id, so a short routine may already be
    // finished when this returns.
    StepManualRoutine(id);
    return id;
}

void ApplicationManager::StepManualRoutine(int id) {
    const auto found = std::ranges::find(manualRoutines_, id, &ManualRoutine::id);
    if (found != manualRoutines_.end()) found->Step();
}

void ApplicationManager::StepManualRoutines() {
    // One that is started during this walk has had its step.
    const int firstNewId = nextManualId_;
    for (ManualRoutine& manual : manualRoutines_) {
        if (manual.id < firstNewId) manual.Step();
    }
}

void ApplicationManager::ClearFinishRoutines() {
    // One that is still being stepped is kept, because its Step has yet to write to it.
    std::erase_if(manualRoutines_,
                  [](const ManualRoutine& manual) { return manual.finished && !manual.stepping; });
}

Routine ApplicationManager::InvokeRoutine(double seconds, Action callback) {
    co_await WaitSeconds(seconds);
    if (callback) callback();
}

Routine ApplicationManager::InvokeAfterFramesRoutine(int frames, Action callback) {
    // With zero or fewer frames there is no wait, and the callback runs in the routine's first
    // step.
    for (; frames > 0; --frames) co_await NextFrame();
    if (callback) callback();
}

void ApplicationManager::OnDestoryInstance() {
    host_.Destroy();
    StopAllRoutines();
}

}  // namespace brisko
