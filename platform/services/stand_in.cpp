#include "platform/services/stand_in.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {
namespace {

// The running app uses the stand-ins too, for hours.
constexpr size_t kCallsKept = 256;

// Counts the calls of all stand-ins of an engine.
struct CallSequence {
    uint64_t next = 0;
};

}  // namespace

void StandIn::Add(std::string operation, Json arguments) {
    // Thrown before anything is stored, so a broken operation does not appear among the calls.
    if (broken_.contains(operation)) throw std::runtime_error(operation + " failed");
    // The 257th call pushes out the first.
    if (calls_.size() == kCallsKept) calls_.pop_front();
    calls_.push_back(
        {std::move(operation), std::move(arguments), Engine::Current().Slot<CallSequence>().next++});
}

Json StandIn::Calls(std::string_view operation) const {
    Json found = Json::array();
    for (const Call& call : calls_) {
        if (call.operation == operation) found.push_back(call.arguments);
    }
    return found;
}

std::optional<uint64_t> StandIn::CalledAt(std::string_view operation) const {
    // The first of the calls still kept. ForgetCalls does not reset the counter, so later numbers
    // go on rising.
    const auto found = std::ranges::find(calls_, operation, &Call::operation);
    return found == calls_.end() ? std::nullopt : std::optional(found->sequence);
}

std::vector<std::string> StandIn::Operations() const {
    std::vector<std::string> operations;
    for (const Call& call : calls_) operations.push_back(call.operation);
    return operations;
}

}  // namespace brisko
