// Holds the started routines and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/routine.h"

namespace brisko {

class Component;

class RoutineRunner {
public:
    enum class Phase { Frame, EndOfFrame };

    // Runs the first step at once.
    RoutineHandle Start(Routine routine, Component& owner);
    void StopAllOf(const Component& owner);
    void Resume(Phase phase);
    void Clear();

private:
    std::vector<std::shared_ptr<StartedRoutine>> routines_;
};

}  // namespace brisko
