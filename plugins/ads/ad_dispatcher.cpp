/*
 * Orders ad units so that the best can be taken from the front, and passes ad events to the login
 * service.
 */
#include "plugins/ads/ad_dispatcher.h"

#include <algorithm>

#include "plugins/sdk.h"
#include "session/social/user_login.h"

namespace brisko::Adaptix {

void AdDispatcher::SortAdUnits(std::vector<AdsUnit>& units) {
    // Pairs compare floor first: floor 2 with weight 1 beats floor 1 with weight 9.
    std::ranges::sort(units, std::greater(),
                      [](const AdsUnit& unit) { return std::pair(unit->m_EcpmFloor, unit->m_Weight); });
}

AdsUnit AdDispatcher::PickAdsUnitDefine(std::vector<AdsUnit>& units, bool removeOriginAdsUnit) {
    if (units.empty()) return nullptr;
    SortAdUnits(units);
    AdsUnit best = units.front();
    // With removal, the next call yields the runner-up.
    if (removeOriginAdsUnit) units.erase(units.begin());
    return best;
}

void LogAdEvent(AD_Type type, AD_Event_Type event) {
    if (const auto& service = SDK::GetInstance().loginService) service->LogAdEvent(type, event);
}

}  // namespace brisko::Adaptix
