/*
 * Keeps the personas record and the purchase type up to date, with OnFrame repeating the work on
 * two timers. Sync downloads the record and stores it in the preferences, from which Load restores
 * it; Upload sends a separate description of the player. The type is decided in order: a payment,
 * then a marketing override, then the remote prediction flags. Overrides come from
 * FetchMarketingOverrides through ApplyMarketingOverride, which stores them for
 * FetchPlayerPurchaseType to find later.
 */
#include "analytics/remote/player_properties_manager.h"

#include "analytics/common_storage.h"
#include "analytics/remote/changeable_config.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences.h"
#include "proto/common.pb.h"
#include "proto/others.pb.h"
#include "proto/personas_api.pb.h"
#include "protocol/codec.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"

namespace brisko {
namespace {

using enum PlayerPurchaseType;

constexpr double kSyncSeconds = 120;
constexpr double kUploadSeconds = 300;
constexpr std::string_view kKey = "PlayerPropertiesPb";

// The first remote flag that is set decides.
constexpr std::pair<const char*, PlayerPurchaseType> kPredictions[] = {
    {"purchase_probability_most_likely", HIGH_POSSIBILITY_TO_PAY},
    {"purchase_probability_middle", LOW_POSSIBILITY_TO_PAY},
    {"purchase_probability_least_likely", NO_POSSIBILITY_TO_PAY},
};

pb::Personas DescribePlayer(const StorageCommon& common) {
    pb::Personas player;
    player.set_player_id(common.PlayerId());
    player.set_player_type(AccountManager::Instance().HasBindFacebook() ? pb::PLAYER_TYPE_FACEBOOK
                                                                        : pb::PLAYER_TYPE_GUEST);
    player.set_platform("android");
    player.set_installed_at(common.InstalledAt());
    player.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
    player.set_device_model(DeviceHelper::GetDeviceModel());
    player.set_device_type(DeviceHelper::GetDeviceType());
    player.set_device_os_version(DeviceHelper::GetOSName());
    player.set_device_language(DeviceHelper::GetLanguage());
    player.set_network_type(ToString(DeviceHelper::GetNetworkStatus()));
    player.set_client_version(common.NaviveVersion());
    player.set_country(common.Country());
    player.set_res_version(common.ResVersion());
    player.set_device_id(common.DeviceId());
    player.set_email(common.Email());
    player.set_facebook_email(common.FacebookEmail());
    player.set_facebook_name(common.FacebookName());
    player.set_facebook_id(common.FacebookId());
    player.set_source_network(common.Marketing.Network());
    player.set_source_campaign(common.Marketing.Campaign());
    player.set_source_adgroup(common.Marketing.AdGroup());
    player.set_source_creative(common.Marketing.Creative());
    return player;
}

// Drops case, spaces and the characters from tab to carriage return, so "Summer Sale" becomes
// "summersale".
std::string Squeezed(std::string_view text) {
    std::string squeezed = ToLower(text);
    std::erase_if(squeezed, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return squeezed;
}

// `patterns` is a JSON object from a piece of a campaign's name to a type number.
PlayerPurchaseType TypeOfCampaign(std::string_view campaign, std::string_view patterns) {
    const auto table = ParseJson(patterns);
    if (!table || !table->is_object()) return UNKNOWN;
    for (const auto& [pattern, value] : table->items()) {
        // A value that can't be read as a number becomes 0 and is skipped.
        const int type = ParseJsonAs<int>(JsonText(value)).value_or(0);
        // The first match in the table decides. The pattern "Summer Sale" with 2 fits the campaign
        // "US_SummerSale_01" and gives HIGH_POSSIBILITY_TO_PAY. A pattern of blanks alone would
        // fit any campaign.
        if (type > 0 && Squeezed(campaign).find(Squeezed(pattern)) != std::string::npos)
            return static_cast<PlayerPurchaseType>(type);
    }
    return UNKNOWN;
}

}  // namespace

void PlayerPropertiesManager::Init(Callback callback) {
    // The stored record comes first, so that PlayerProperties can give it while the download runs.
    Load();
    Sync(std::move(callback));
    Upload();
    FetchPlayerPurchaseType();
}

void PlayerPropertiesManager::Load() {
    if (!Prefs().HasKey(kKey)) return;
    // Text that can't be decoded ends as an empty record, which a later Sync can replace.
    const std::string bytes = crypto::Base64Decode(Prefs().GetString(kKey)).value_or("");
    personas_ = Decode<pb::Personas>(bytes).value_or(pb::Personas());
}

void PlayerPropertiesManager::Sync(Callback callback) {
    // Calling an empty std::function throws, so an empty callback is replaced with one that does
    // nothing.
    if (!callback) callback = [](bool) {};
    // Tests and sets the flag in one step. Both answers below clear it; otherwise each later Sync
    // would fail.
    if (std::exchange(syncing_, true)) return callback(false);
    ChangeableConfig::Instance().FetchDataAsync(false);
    APIManager::Instance().Send<pb::SGetPersonas>(
        pb::CGetPersonas(), Guard([this, callback](const pb::SGetPersonas& reply) {
            if (reply.has_personas()) personas_ = reply.personas();
            // A reply without personas still counts as a success, and stores the record held
            // before.
            Prefs().SetString(kKey, crypto::Base64Encode(Encode(personas_)));
            // Cleared before the callback, which may thus start another Sync itself.
            syncing_ = false;
            initialized_ = true;
            callback(true);
        }),
        Guard([this, callback](pb::ErrorCode, const std::string& message, const pb::SGetPersonas*) {
            DebugUtil::LogError(message);
            syncing_ = false;
            callback(false);
        }));
}

void PlayerPropertiesManager::Upload() {
    const StorageCommon* common = ReadyCommonStorage();
    if (!common) return;
    pb::CUpdatePersonas request;
    *request.mutable_personas() = DescribePlayer(*common);
    APIManager::Instance().Send<pb::SUpdatePersonas>(
        request, {}, [](pb::ErrorCode, const std::string& message, const pb::SUpdatePersonas*) {
            DebugUtil::LogError(message);
        });
}

void PlayerPropertiesManager::ManualUpload() {
    // Restarts the wait, so the next timed upload comes a full 300 seconds after this one.
    uploadTimer_ = 0;
    Upload();
}

bool PlayerPropertiesManager::PlayerPurchaseTypeMarketingOverride() const {
    const StorageCommon* common = ReadyCommonStorage();
    return common && common->AdsUserGroupMarketingOverride();
}

void PlayerPropertiesManager::FetchPlayerPurchaseType() {
    if (const StorageCommon* common = ReadyCommonStorage()) {
        const auto stored = static_cast<PlayerPurchaseType>(common->AdsPredictUserGroup());
        const bool hasPaid = common->RevenueUSDCents() != 0;
        // An override flag with a stored type of 0 doesn't count.
        const bool isOverridden = common->AdsUserGroupMarketingOverride() && stored > UNKNOWN;
        // Without an override, the stored type only fills in an UNKNOWN and doesn't undo an
        // earlier prediction. With 3 stored and overridden, type_ becomes LOW_POSSIBILITY_TO_PAY;
        // recorded revenue then makes it PAID, and either case ends the method before the flags.
        if (type_ == UNKNOWN || isOverridden) type_ = stored;
        if (hasPaid) type_ = PAID;
        if (hasPaid || isOverridden) return;
    }
    if (!FirebaseState::Instance().Initialized) return;
    ChangeableConfig& config = ChangeableConfig::Instance();
    // This fetch is handled later, so the flags read below come from values that were already
    // active. If none is set, type_ stays as it was.
    config.FetchDataAsync(false);
    const auto* match = std::ranges::find_if(
        kPredictions, [&](const auto& row) { return config.GetRemoteBoolValue(row.first); });
    if (match != std::end(kPredictions)) type_ = match->second;
}

void PlayerPropertiesManager::FetchMarketingOverrides(std::function<void(PlayerPurchaseType)> callback) {
    const StorageCommon* common = ReadyCommonStorage();
    const std::string campaign = common ? common->Marketing.Campaign() : std::string();
    if (campaign.empty()) return callback(UNKNOWN);
    pb::CGetConfig request;
    request.set_route("campaigns_group");
    APIManager::Instance().Send<pb::SGetConfig>(
        request,
        [callback, campaign](const pb::SGetConfig& reply) {
            callback(TypeOfCampaign(campaign, reply.config().json()));
        },
        [callback](pb::ErrorCode, const std::string& message, const pb::SGetConfig*) {
            DebugUtil::LogError(message);
            callback(UNKNOWN);
        });
}

void PlayerPropertiesManager::ApplyMarketingOverride(PlayerPurchaseType type) {
    StorageCommon* common = ReadyCommonStorage();
    // PAID is checked here too because a payment may have been noticed since the request went out.
    // An UNKNOWN result leaves an earlier override in force.
    if (type <= UNKNOWN || type_ == PAID || !common) return;
    type_ = type;
    common->AdsPredictUserGroup.Set(static_cast<int>(type));
    common->AdsUserGroupMarketingOverride.Set(true);
}

void PlayerPropertiesManager::OnFrame() {
    syncTimer_ += Time::Delta();
    uploadTimer_ += Time::Delta();
    if (syncTimer_ >= kSyncSeconds) {
        syncTimer_ = 0;
        Sync();
        FetchPlayerPurchaseType();
        // A payer's type can't be overridden, so the campaign isn't looked up. An upload due in
        // this same frame waits for the next one, since uploadTimer_ keeps its value.
        if (type_ == PAID) return;
        FetchMarketingOverrides(Guard([this](PlayerPurchaseType type) { ApplyMarketingOverride(type); }));
    }
    if (uploadTimer_ >= kUploadSeconds) ManualUpload();
}

}  // namespace brisko
