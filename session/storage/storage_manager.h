// Owns the storage blocks and keeps them in memory, in an enciphered local copy and in the cloud save.
//
//   StorageManager::Instance().GetStorage<StorageBrisko>().GuidedSpin.Set(true);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/manager.h"
#include "protocol/messages.h"
#include "session/storage/storage_document.h"
#include "session/storage/storage_versions.h"

namespace CorvaneSDK::Network::API::Protocol {
class Profile;
enum ErrorCode : int;
}  // namespace CorvaneSDK::Network::API::Protocol

namespace brisko {

class StorageManager : public Manager<StorageManager> {
public:
    // May be empty.
    using Callback = std::function<void(bool)>;

    // Registers the blocks and reads the local copy, once.
    void Init(StorageDocument blocks = StorageDocument::Standard());
    bool Inited() const { return inited_; }

    // Null while the block is not registered. A block stays where it is for the life of the engine.
    template <class Block>
    Block* FindStorage() const {
        return static_cast<Block*>(document_.Find(Block::kName));
    }

    // Throws std::out_of_range while the block is not registered.
    template <class Block>
    Block& GetStorage() const {
        if (Block* block = FindStorage<Block>()) return *block;
        throw std::out_of_range(std::string(Block::kName) + " is not registered");
    }

    // The whole document with its nulls.
    std::string ToJson() const { return document_.Write(StorageDocument::Form::Export); }
    // These three throw StorageError for a text that does not fit, and then change nothing.
    void FromJson(std::string_view localForm);
    void FromJson_JS(std::string_view uploadForm);
    void StorageCommonFromJson(std::string_view json);

    void SaveToLocal();
    void ReadFromLocal();
    void Clear() { document_.Clear(); }
    // Also empties the preferences store.
    void ClearAll();
    // Runs `action` unless some earlier call, in any run of the app, has run its own.
    bool RunOnce(const Action& action);

    // Brings the device and attribution facts of the common block up to date.
    void UpdateStorageCommon();

    // The cloud save.
    void GetOrCreateProfile(Callback callback);
    void CreateProfile(Callback callback);
    void UploadProfile();
    // Counts a change and brings the next upload forward to about two seconds from now.
    void ApproachUploadProfile();
    // Forgets what was agreed with the server about the former player, and ignores replies still to come.
    void OnPlayerChanged();

    void OnServerProfileConfict(const pb::Profile& serverProfile, Callback callback);
    void ResolveProfileConfict(const pb::Profile& serverProfile, bool useServer);
    void ResolveProfileConfictWithServer();
    void TriggerConflictResolvedCallback();
    bool InConflict() const { return inConflict_; }
    const pb::Profile* InConflictProfile() const { return conflictProfile_.get(); }
    // Whether a profile request is in flight, which holds uploads back.
    bool IsSyncLocked() const { return requestsInFlight_ > 0; }

    void CountChange(StorageSync sync = {});
    uint64_t LocalVersion() const { return versions_.local; }
    uint64_t RemoteVersionACK() const { return versions_.ack; }
    uint64_t RemoteVersionSYN() const { return versions_.syn; }

    // Seconds; a value that is not positive is ignored.
    double LocalInterval() const { return localInterval_; }
    double RemoteInterval() const { return remoteInterval_; }
    void SetLocalInterval(double seconds);
    void SetRemoteInterval(double seconds);

    // Asks for a local save, and for an upload, on the next frame.
    bool SyncForce = false;
    bool SyncForceRemote = false;
    // Runs after the blocks were filled from a document.
    Action onRebuild;

private:
    struct ProfileRequest;

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Suspend(); }

    bool IsUploadDue() const;
    void Suspend();

    ProfileRequest BeginRequest();
    std::optional<ProfileRequest> BeginSending(pb::Profile& profile, bool isUpdate);
    bool EndRequest(const ProfileRequest& request, pb::ErrorCode code, const Callback& callback);
    void Acknowledge(uint64_t version);
    void OnConflictReply(const pb::Profile* serverProfile, Callback callback);
    void AdoptProfile(const pb::Profile& serverProfile);
    void EndConflict(bool result);

    StorageDocument document_;
    StorageVersions versions_;
    uint64_t lastSavedLocalVersion_ = 0;
    bool inited_ = false;
    bool suspending_ = false;

    double localInterval_ = 1;
    double remoteInterval_ = 30;
    double refreshInterval_ = 1;
    double localTickTime_ = 0;
    double remoteTickTime_ = 0;
    double refreshTick_ = 0;

    int requestsInFlight_ = 0;
    int playerEpoch_ = 0;
    bool inConflict_ = false;
    std::shared_ptr<const pb::Profile> conflictProfile_;
    Callback conflictResolvedCallback_;
};

}  // namespace brisko
