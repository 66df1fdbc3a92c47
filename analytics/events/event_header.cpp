/*
 * Fills the header that goes with an analytics event. Facts about the device that are taken as
 * fixed are gathered into a ready-made header, and each event starts from a copy of it. The
 * player, the installation and the connection are then read afresh, since they can change during a
 * run. The copy has to come first because it overwrites the whole header.
 */
#include "analytics/events/event_header.h"

#include <fmt/format.h>

#include "analytics/common_storage.h"
#include "framework/device/device_helper.h"
#include "platform/system/local_time.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/native/corvane_native_bridge.h"

namespace brisko {
namespace {

// Gathered once, since a header is built for every event.
struct FixedFacts {
    // What is set here keeps its first value, so a fact that may change while the game runs
    // belongs in one of the Add functions instead.
    FixedFacts() {
        using Hours = std::chrono::duration<double, std::ratio<3600>>;
        header.set_platform(static_cast<pb::Platform>(DeviceHelper::GetPlatform()));
        header.set_environment("prod");
        header.set_device_os_name(DeviceHelper::GetOSName());
        header.set_device_os_version(DeviceHelper::GetOSVersion());
        header.set_device_screen_resolution(DeviceHelper::GetResolution());
        header.set_device_language(DeviceHelper::GetLanguage());
        header.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
        header.set_device_model(DeviceHelper::GetDeviceModel());
        // Hours are counted as a double to keep the fraction: an offset of five and a half hours
        // is written as 5.5.
        header.set_device_timezone(fmt::format("{}", Hours(StandardUtcOffset()).count()));
        header.set_ip(DeviceHelper::GetLocalIp());
    }

    pb::BiEvent::Common header;
};

// Runs for every header, so a login or a newly bound account shows in the next event.
void AddPlayer(pb::BiEvent::Common& header, const StorageCommon& common) {
    const AccountManager& account = AccountManager::Instance();
    header.set_player_id(common.PlayerId());
    // A player who has bound both Facebook and an email counts as a Facebook player; one with
    // neither is a guest.
    header.set_player_type(account.HasBindFacebook() ? pb::PLAYER_TYPE_FACEBOOK
                           : account.HasBindEmail()  ? pb::PLAYER_TYPE_EMAIL
                                                     : pb::PLAYER_TYPE_GUEST);
    header.set_has_login(account.HasLogin());
    header.set_player_name(common.Name());
    header.set_player_email(common.Email());
    header.set_facebook_id(common.FacebookId());
    header.set_facebook_email(common.FacebookEmail());
    header.set_facebook_name(common.FacebookName());
    header.set_revenue_usd_cents(common.RevenueUSDCents());
    header.set_installed_at(common.InstalledAt());
    header.set_user_group_ad(static_cast<uint32_t>(common.AdsPredictUserGroup()));
    header.set_campaign_type_code(common.CampaignTypeCode());
}

void AddInstall(pb::BiEvent::Common& header, const StorageCommon& common) {
    // The version code is a number, but the header carries it as text.
    header.set_client_version(std::to_string(CorvaneNativeBridge::AndroidVersionCode()));
    header.set_client_version_name(CorvaneNativeBridge::AndroidVersionName());
    header.set_resource_version(common.ResVersion());
    header.set_adjust_id(common.AdjustId());
    header.set_adid(common.Adid());
    header.set_idfa(common.Idfa());
    header.set_device_id(DeviceHelper::GetDeviceId());
    header.set_device_country(common.Country());
    header.set_device_type(DeviceHelper::GetDeviceType());
}

void AddConnection(pb::BiEvent::Common& header) {
    const APIManager& api = APIManager::Instance();
    const StorageManager& storage = StorageManager::Instance();
    // Uses the API manager's server time, whereas the batch's sent_at comes from the device clock.
    header.set_created_at(api.GetServerTime());
    header.set_has_network(api.HasNetwork());
    header.set_network_type(ToString(DeviceHelper::GetNetworkStatus()));
    header.set_local_version(storage.LocalVersion());
    header.set_remote_version_ack(storage.RemoteVersionACK());
    // Despite the field's name, this is the storage's RemoteVersionSYN and not its LocalVersion,
    // which is sent above.
    header.set_remote_version_local(storage.RemoteVersionSYN());
}

}  // namespace

void FillEventHeader(pb::BiEvent::Common& header, const StorageCommon& common) {
    // Replaces whatever the header held, so callers must set the groups, the sequence number and
    // the game after this call, as BIManager does.
    header = Engine::Current().Slot<FixedFacts>().header;
    AddPlayer(header, common);
    AddInstall(header, common);
    AddConnection(header);
}

}  // namespace brisko
