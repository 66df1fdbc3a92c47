// The lasting host of routines and delayed calls that belong to no component.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/base/signal.h"
#include "platform/engine/component.h"

namespace brisko {

class ApplicationManager;

// The component that the routines run on.
class ApplicationBehaviour : public Component {
public:
    void Init(ApplicationManager& manager) { manager_ = &manager; }

private:
    void OnFrame() override;

    ApplicationManager* manager_ = nullptr;
};

class ApplicationManager : public Singleton<ApplicationManager> {
public:
    ApplicationManager();

    // Null once the host node is gone.
    ApplicationBehaviour* applicationBehaviour() const { return host_.GetComponent<ApplicationBehaviour>(); }

    // Runs the first step at once.
    RoutineHandle StartRoutine(Routine routine);
    // The same for a routine that uses `owner`: it is never resumed once the owner is gone.
    RoutineHandle StartRoutine(const Lifetime& owner, Routine routine);
    // Ignores a routine that was not started here.
    void StopRoutine(const RoutineHandle& handle);
    // Spares the delayed calls.
    void StopAllRoutines();

    // A manual routine takes exactly one step a frame, whatever it waits for.
    int StartRoutineManual(Routine routine);
    void StepManualRoutine(int id);
    void StepManualRoutines();
    void ClearFinishRoutines();
    int GenerateManualRoutineID() { return nextManualId_++; }

    void Invoke(double seconds, Action callback) {
        StartUntracked(InvokeRoutine(seconds, std::move(callback)));
    }
    void InvokeAfterFrames(int frames, Action callback) {
        StartUntracked(InvokeAfterFramesRoutine(frames, std::move(callback)));
    }
    void InvokeNextFrame(Action callback) { StartUntracked(InvokeNextFrameRoutine(std::move(callback))); }

    static Routine InvokeRoutine(double seconds, Action callback);
    static Routine InvokeAfterFramesRoutine(int frames, Action callback);
    static Routine InvokeNextFrameRoutine(Action callback) {
        return InvokeAfterFramesRoutine(1, std::move(callback));
    }

    static void Quit() { Engine::Current().Quit(); }

    void OnDestoryInstance() override;

private:
    struct ManualRoutine {
        int id;
        Routine routine;
        bool finished = false;
        bool stepping = false;
        void Step();
    };

    RoutineHandle StartUntracked(Routine routine);

    Node host_;
    std::vector<RoutineHandle> routines_;
    // A list, because a step may start another routine.
    std::list<ManualRoutine> manualRoutines_;
    int nextManualId_ = 0;
};

}  // namespace brisko
