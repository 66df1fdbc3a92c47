/*
 * Keeps one state's callbacks and transitions; FSMSystem looks up the target here, then runs Exit
 * on the old state and Enter on the new.
 */
#include "framework/fsm/fsm.h"

#include "framework/core/debug_util.h"

namespace brisko::CorvaneSDK::Client::Fsm {
namespace {

template <class Callback>
void SetOnce(Callback& slot, Callback callback, const char* complaint) {
    // A full slot logs even when the new callback is empty; an empty callback leaves an empty slot
    // open for a later one.
    if (slot) {
        DebugUtil::LogError("{}", complaint);
    } else {
        slot = std::move(callback);
    }
}

}  // namespace

FSMState* FSMState::GetTransition(int eventID) const {
    const auto found = transitions_.find(eventID);
    // Null tells React to stay where it is.
    return found == transitions_.end() ? nullptr : found->second;
}

void FSMState::SetCallbacks(EnterCallback enter, UpdateCallback update, ExitCallback exit) {
    SetOnce(onEnter, std::move(enter), "重复设置Enter函数");
    SetOnce(onUpdate, std::move(update), "重复设置Update函数");
    SetOnce(onExit, std::move(exit), "重复设置的Exit函数");
}

// Resume enters with event -1 and no previous state, so preState may be null.
void FSMState::Enter(int eventID, FSMState* preState) {
    if (onEnter) onEnter(eventID, preState, *this);
}

void FSMState::Update() {
    if (onUpdate) onUpdate(*this);
}

void FSMState::Exit() {
    if (onExit) onExit(*this);
}

}  // namespace brisko::CorvaneSDK::Client::Fsm
