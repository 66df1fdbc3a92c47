// Ranks loaded ad units, and reports what the viewer does with them.
#pragma once

#include <vector>

#include "plugins/ads/ads_unit_define.h"

namespace brisko::Adaptix {

namespace AdDispatcher {

// Highest floor first, then highest weight.
void SortAdUnits(std::vector<AdsUnit>& units);
// The best unit; null when there is none.
AdsUnit PickAdsUnitDefine(std::vector<AdsUnit>& units, bool removeOriginAdsUnit);

}  // namespace AdDispatcher

// An app event through the login service, if there is one.
void LogAdEvent(AD_Type type, AD_Event_Type event);

}  // namespace brisko::Adaptix
