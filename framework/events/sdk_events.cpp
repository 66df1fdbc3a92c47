/*
 * Fills the events whose data is copied, clamped or picked out of a link before handlers see it.
 */
#include "framework/events/sdk_events.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "proto/profile.pb.h"

namespace brisko {

ProfileConflictEvent& ProfileConflictEvent::Data(const Profile& profile) {
    ServerProfile = std::make_shared<Profile>(profile);
    return *this;
}

AdsOnCurrencySpend& AdsOnCurrencySpend::Data(std::string currency, int amount) {
    DebugUtil::Log("AdsOnCurrencySpend : {0} {1}", currency, amount);
    name = std::move(currency);
    cut = std::max(amount, 0);
    return *this;
}

DeepLinkEvent& DeepLinkEvent::Data(Query query) {
    const auto take = [&](std::string_view wanted, std::string& field) {
        std::vector<std::string_view> values;
        for (const auto& [key, value] : query) {
            if (key == wanted) values.push_back(value);
        }
        // Repeated keys join in link order: route=a and route=b give "a,b". An absent key leaves
        // the field as it was.
        if (!values.empty()) field = fmt::to_string(fmt::join(values, ","));
    };
    take("route", route);
    take("title", title);
    take("content", content);
    // Moved last, because take still reads query above.
    rawData = std::move(query);
    return *this;
}

}  // namespace brisko
