// What every stand-in for an outside service shares: how it answers, and how a test questions it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/lifetime.h"
#include "platform/engine/engine.h"

namespace brisko {

// A stand-in uses no network and writes no log: what it is given may be a key or a token.
class StandIn : public virtual Lifetime {
public:
    // The arguments of each recent call of `operation`, oldest first: [["token", 1], ["other", 2]].
    Json Calls(std::string_view operation) const;
    // The operations recently called, oldest first.
    std::vector<std::string> Operations() const;
    // Where the first recent call of `operation` stands among the calls of every stand-in, which tells
    // the order in which services were used. Nothing when there was none.
    std::optional<uint64_t> CalledAt(std::string_view operation) const;
    void ForgetCalls() { calls_.clear(); }

    // From now on `operation` throws, as a broken SDK would.
    void BreakOn(std::string operation) { broken_.insert(std::move(operation)); }

protected:
    // The first line of an operation. An argument is anything that WriteJson takes.
    void Record(std::string operation, const auto&... arguments) {
        Add(std::move(operation), Json(Json::array_t{WriteJson(arguments)...}));
    }

    // Runs `action` once, on the main thread, in the next frame.
    void Later(Action action) { Engine::Current().Post(Guard(std::move(action))); }

    // The same for a caller's callback, which may be empty.
    template <class... Parameters, class... Results>
    void Answer(std::function<void(Parameters...)> callback, Results... results) {
        if (callback) Later([=] { callback(results...); });
    }

private:
    struct Call {
        std::string operation;
        Json arguments;
        uint64_t sequence;
    };
    void Add(std::string operation, Json arguments);

    std::deque<Call> calls_;
    std::set<std::string> broken_;
};

// The current engine's stand-in of that kind.
template <class T>
T& StandInOf() {
    return Engine::Current().Slot<T>();
}

}  // namespace brisko
