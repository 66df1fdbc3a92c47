#include "plugins/core/provider_groups.h"

#include "platform/base/json.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix {

bool GroupAdsProvider::PlayAds(const AdsUnit& unit) {
    return std::ranges::any_of(services_, [&](const auto& service) { return service->PlayAds(unit, {}); });
}

bool GroupAdsProvider::IsAdsReady(const AdsUnit& unit) {
    return std::ranges::any_of(services_, [&](const auto& service) { return service->IsAdsReady(unit); });
}

void GroupAdsProvider::PreloadAds(const PreloadAdsParam&) {
    for (const auto& service : services_) service->PreloadAds();
}

void GroupLogProvider::SendLog(const std::string& logFilePath) {
    for (const auto& service : services_) service->SendLog(logFilePath);
}

void GroupLogProvider::SendErrorReport(const PARAMErrorReport& report) {
    for (const auto& service : services_) service->SendErrorReport(report);
}

void GroupDataStatProvider::TrackLogin(const DataStatLogin& login, int64_t secondsInUTC) {
    TrackEvent(Constants::kEventTypeLogin, secondsInUTC, JsonText({{"userId", login.userId}}));
}

void GroupDataStatProvider::TrackLaunch(int64_t secondsInUTC) {
    TrackEvent(Constants::kEventTypeLaunch, secondsInUTC, "");
}

void GroupDataStatProvider::TrackEvent(const std::string& eventId, int64_t secondsInUTC,
                                       const std::string& info) {
    for (const auto& service : services_) service->TrackEvent(eventId, secondsInUTC, info);
}

std::string GroupDataStatProvider::GetTrackeeID() {
    for (const auto& service : services_) {
        if (std::string id = service->GetTrackeeID(); !id.empty()) return id;
    }
    return {};
}

}  // namespace brisko::Adaptix
