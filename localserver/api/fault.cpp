#include "localserver/api/fault.h"

namespace brisko {

bool LoggedRequest::Matches(std::string_view route) const {
    return route.empty() || (name.empty() ? path.find(route) != path.npos : name == route);
}

std::optional<Fault> TakeFault(std::vector<Fault>& faults, const LoggedRequest& request) {
    std::optional<Fault> striking;
    for (Fault& fault : faults) {
        if (!request.Matches(fault.route) || (!fault.method.empty() && fault.method != request.method))
            continue;
        if (fault.skip > 0) {
            --fault.skip;
        } else if (!striking && fault.times > 0) {
            --fault.times;
            striking = fault;
        }
    }
    return striking;
}

}  // namespace brisko
