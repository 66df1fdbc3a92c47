#include "platform/services/stand_in.h"

#include <stdexcept>

namespace brisko {
namespace {

// The running app uses the stand-ins too, for hours.
constexpr size_t kCallsKept = 256;

}  // namespace

void StandIn::Add(std::string operation, Json arguments) {
    if (broken_.contains(operation)) throw std::runtime_error(operation + " failed");
    if (calls_.size() == kCallsKept) calls_.pop_front();
    calls_.push_back({std::move(operation), std::move(arguments)});
}

Json StandIn::Calls(std::string_view operation) const {
    Json found = Json::array();
    for (const Call& call : calls_) {
        if (call.operation == operation) found.push_back(call.arguments);
    }
    return found;
}

std::vector<std::string> StandIn::Operations() const {
    std::vector<std::string> operations;
    for (const Call& call : calls_) operations.push_back(call.operation);
    return operations;
}

}  // namespace brisko
