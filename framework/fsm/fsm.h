// A finite state machine whose events and states are the members of two enumerations.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace brisko::CorvaneSDK::Client::Fsm {

class FSMState {
public:
    using EnterCallback = std::function<void(int eventID, FSMState* preState, FSMState& currentState)>;
    using UpdateCallback = std::function<void(FSMState& currentState)>;
    using ExitCallback = std::function<void(FSMState& currentState)>;

    explicit FSMState(int id) : id_(id) {}

    int StateID() const { return id_; }

    // The first target recorded for an event stays.
    void AddTransition(int eventID, FSMState& state) { transitions_.emplace(eventID, &state); }
    FSMState* GetTransition(int eventID) const;
    // A callback that is already set stays, and the attempt is logged.
    void SetCallbacks(EnterCallback enter, UpdateCallback update, ExitCallback exit);

    void Enter(int eventID, FSMState* preState);
    void Update();
    void Exit();

    EnterCallback onEnter;
    UpdateCallback onUpdate;
    ExitCallback onExit;

private:
    int id_;
    std::map<int, FSMState*> transitions_;
};

// Derive, declare states and transitions in OnFSMInit, then call Init and Resume.
template <class Event, class State>
class FSMSystem {
public:
    static constexpr int kNoEvent = -1;

    FSMSystem(const FSMSystem&) = delete;
    FSMSystem& operator=(const FSMSystem&) = delete;
    virtual ~FSMSystem() = default;

    void Init() {
        current_ = nullptr;
        states_.clear();
        for (const State state : members_) states_.try_emplace(state, static_cast<int>(state));
        OnFSMInit();
    }

    void Resume(State firstState) { MoveTo(states_.at(firstState), kNoEvent, nullptr); }

    // The new current state; null, with nothing changed, when the event leads nowhere.
    FSMState* React(Event event) {
        FSMState* target = current_ ? current_->GetTransition(static_cast<int>(event)) : nullptr;
        if (target) MoveTo(*target, static_cast<int>(event), current_);
        return target;
    }

    void Update() {
        if (current_) current_->Update();
    }

    FSMState* CurrentState() const { return current_; }

protected:
    // C++ cannot list an enumeration, so the derived machine names its members.
    explicit FSMSystem(std::vector<State> members) : members_(std::move(members)) {}

    virtual void OnFSMInit() = 0;

    FSMState* GetState(State state) {
        const auto found = states_.find(state);
        return found == states_.end() ? nullptr : &found->second;
    }

    void InitState(State state, FSMState::EnterCallback onEnter, FSMState::UpdateCallback onUpdate = {},
                   FSMState::ExitCallback onExit = {}) {
        if (FSMState* found = GetState(state))
            found->SetCallbacks(std::move(onEnter), std::move(onUpdate), std::move(onExit));
    }

    void InitTransition(State source, Event event, State target) {
        states_.at(source).AddTransition(static_cast<int>(event), states_.at(target));
    }

private:
    void MoveTo(FSMState& target, int eventID, FSMState* previous) {
        if (current_) current_->Exit();
        current_ = &target;
        target.Enter(eventID, previous);
    }

    std::vector<State> members_;
    std::map<State, FSMState> states_;
    FSMState* current_ = nullptr;
};

}  // namespace brisko::CorvaneSDK::Client::Fsm
