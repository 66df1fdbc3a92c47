// The storage block of the player's identity, device, attribution and configuration state.
#pragma once

#include "session/storage/storage_collections.h"

namespace brisko {

// Where the install came from.
class StorageMarketing : public StorageBase {
public:
    // The text is the key in the saved JSON. Reading looks up declared keys only, so after a
    // renaming the value under the old key is ignored.
    StorageField<std::string> Tracker{*this, "tracker"};
    StorageField<std::string> Network{*this, "network"};
    StorageField<std::string> Campaign{*this, "campaign"};
    StorageField<std::string> AdGroup{*this, "adGroup"};
    StorageField<std::string> Creative{*this, "creative"};
    StorageField<std::string> ClickLabel{*this, "clickLabel"};
};

// StorageCommon nests this block under "activeData". None of its fields forces a save; a change is
// counted and waits for the next save.
class StorageActiveData : public StorageBase {
public:
    StorageField<uint64_t> LastActiveTime{*this, "lastActiveTime"};  // Seconds since 1970.
    StorageField<uint32_t> TotalActiveDays{*this, "totalActiveDays"};
    StorageField<uint32_t> ContinuousActiveDays{*this, "continuousActiveDays"};
    StorageField<uint64_t> ActiveRevenueUSDCents{*this, "activeRevenueUSDCents"};
};

// What the configuration hub has cached for one module.
class StorageConfigHub : public StorageBase {
public:
    // These blocks are made one by one on the heap and held by pointer, because a block keeps the
    // addresses of its own members and cannot be copied.
    StorageField<std::string> Module{*this, "module"};
    StorageField<int32_t> VersionIOS{*this, "versionIOS"};
    StorageField<int32_t> VersionAndroid{*this, "versionAndroid"};
    StorageField<int32_t> UserGroup{*this, "userGroup"};
    StorageField<int64_t> CreateTime{*this, "createTime"};
    StorageField<int64_t> Duration{*this, "duration"};
};

// Members are declared to the block in the order written here. Those with kForceSave ask for a
// local save on the next frame whenever they change; the plain ones are only counted. A new member
// needs the flag if losing its latest value would matter.
class StorageCommon final : public StorageBase {
public:
    static constexpr std::string_view kName = "StorageCommon";

    StorageField<uint64_t> PlayerId{*this, "playerId", kForceSave};
    StorageField<std::string> DeviceId{*this, "deviceId", kForceSave};
    StorageField<std::string> Email{*this, "email", kForceSave};
    StorageField<std::string> FacebookId{*this, "facebookId", kForceSave};
    StorageField<std::string> FacebookName{*this, "facebookName"};
    StorageField<std::string> FacebookEmail{*this, "facebookEmail"};
    StorageField<std::string> Name{*this, "name"};
    StorageField<uint32_t> RevenueCount{*this, "revenueCount", kForceSave};
    StorageField<uint64_t> RevenueUSDCents{*this, "revenueUSDCents", kForceSave};
    StorageField<uint64_t> LastRevenueTime{*this, "lastRevenueTime", kForceSave};
    StorageField<uint64_t> InstalledAt{*this, "installedAt"};  // Server time of the first login.
    // Milliseconds need the 64 bits, as a 32-bit count would wrap after about 49 days. If saving
    // sets this field, kForceSave here would make each save ask for the next.
    StorageField<uint64_t> UpdatedAt{*this, "updatedAt"};      // Last local save, in milliseconds.
    StorageField<std::string> AdjustId{*this, "adjustId", kForceSave};
    StorageField<std::string> Adid{*this, "adid"};
    StorageField<std::string> Idfa{*this, "idfa"};
    StorageField<std::string> Idfv{*this, "idfv"};
    StorageField<std::string> Gaid{*this, "gaid"};
    StorageField<int32_t> Platform{*this, "platform"};
    StorageField<std::string> Locale{*this, "locale"};
    StorageField<std::string> OrigLocale{*this, "origLocale"};  // The device's language.
    StorageField<std::string> Country{*this, "country"};
    StorageField<std::string> Region{*this, "region"};
    StorageField<std::string> TimeZone{*this, "timeZone"};
    StorageField<std::string> ResVersion{*this, "resVersion"};
    // The key must stay exactly as it is spelled, or the value in existing saves is no longer
    // found.
    StorageField<std::string> NaviveVersion{*this, "naviveVersion"};  // The version code.
    StorageField<std::string> DeviceModel{*this, "deviceModel"};
    StorageField<std::string> DeviceType{*this, "deviceType"};
    // Kept as text, so a number in the JSON is not its written form, and comparing sizes takes a
    // conversion first.
    StorageField<std::string> DeviceMemory{*this, "deviceMemory"};  // Megabytes.
    StorageField<std::string> InviteCode{*this, "inviteCode"};
    // Sections are merged into this block, so an entry removed here comes back when a section that
    // still has it is read.
    StorageDictionary<std::string> Abtests{*this, "abtests"};
    StorageField<std::string> FirebaseInstanceId{*this, "firebaseInstanceId"};
    StorageField<std::string> AppleAccountId{*this, "appleAccountId"};
    StorageField<int32_t> AdsPredictUserGroup{*this, "adsPredictUserGroup"};
    // A sub-block is a member like any other: it is written as an object under its key, and
    // reading or clearing the outer block passes through to its fields.
    StorageSubBlock<StorageMarketing> Marketing{*this, "marketing"};
    StorageField<bool> AdsUserGroupMarketingOverride{*this, "adsUserGroupMarketingOverride"};
    StorageSubBlock<StorageActiveData> ActiveData{*this, "activeData"};
    StorageField<int64_t> AdCountResetTime{*this, "adCountResetTime"};
    // Bits 0 and 2 together are stored as 5, so the value is a mask to test bit by bit and not a
    // count.
    StorageField<int32_t> AdCountStageState{*this, "adCountStageState"};  // One bit per milestone.
    StorageField<int32_t> AdRewardWatchedCount{*this, "adRewardWatchedCount"};
    StorageDictionary<uint32_t> RemoteGroupIdDatas{*this, "remoteGroupIdDatas"};
    // An entry that a section brings replaces the whole cached block: if it has no "duration", the
    // duration becomes 0 and the earlier one is lost. Entries that the section does not name stay.
    StorageDictionary<std::shared_ptr<StorageConfigHub>> ConfigHub{*this, "configHub"};
    StorageField<int32_t> CampaignTypeCode{*this, "campaignTypeCode"};
    // The one member here whose changes also ask for an upload. Setting a key to the value it
    // already has asks for nothing.
    StorageDictionary<std::string> Extensions{*this, "extensions", kForceSaveAndUpload};

    // Unlike the other blocks, this one keeps what a section leaves out.
    void ReadSection(const Json& section, bool checkOnly) override {
        // With Replace, a section holding only "name" would empty the player's id, device id and
        // e-mail; with Merge it changes the name alone. FromJsonString comes through here as well,
        // so it merges too. The cost is that leaving a key out cannot reset it.
        Read(section, checkOnly ? StorageRead::Check : StorageRead::Merge);
    }
};

}  // namespace brisko
