// The storage manager and the cloud save: fetching, creating and uploading it, and settling conflicts.
#include "framework/core/debug_util.h"
#include "framework/events/sdk_events.h"
#include "framework/util/random.h"
#include "framework/util/sha1.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences.h"
#include "proto/profile.pb.h"
#include "protocol/names.h"
#include "session/account/account_manager.h"
#include "session/api/api_manager.h"
#include "session/reporting.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Form = StorageDocument::Form;

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// Whether the code proves that the server did not store what was sent. After a time-out or a broken
// connection nobody knows.
bool IsRefusal(pb::ErrorCode code) {
    return code != pb::SUCCESS && code != pb::UNKNOWN_ERROR && code != pb::HTTP_ERROR &&
           code != pb::HTTP_TIMEOUT_ERROR;
}

template <class Reply>
const pb::Profile* ProfileOf(const Reply* reply) {
    return reply && reply->has_profile() ? &reply->profile() : nullptr;
}

// What tells a document that this device sent from another device's under the same version.
std::string DocumentDigest(std::string_view json) { return Sha1::HashEx(json); }

// A dry run of the upload form: the blocks stay untouched, and a StorageError becomes a logged
// false.
bool IsReadable(const StorageDocument& document, const pb::Profile& profile) {
    try {
        document.Check(profile.json(), Form::Upload);
        return true;
    } catch (const StorageError& error) {
        DebugUtil::LogError("The server's profile is unreadable: {0}", error.what());
        return false;
    }
}

}  // namespace

// What a reply handler must know about the moment of sending; the handlers keep their own copy.
// sentVersion is empty for a fetch, which sends no document and so has nothing to withdraw.
struct StorageManager::ProfileRequest {
    int playerEpoch;
    std::optional<uint64_t> sentVersion;
    std::string sentDigest;
    // One request in a thousand reports how long it took.
    bool sampled = Random::Range(0, 10'000) < 10;
    int64_t startMs = Time::UnixMs();

    void ReportLag(const char* profileType, pb::ErrorCode code = pb::SUCCESS,
                   const std::string& message = {}) const {
        if (!sampled) return;
        std::map<std::string, std::string> extras{{"profileType", profileType},
                                                  {"duration", std::to_string(Time::UnixMs() - startMs)}};
        if (code != pb::SUCCESS) extras.insert({{"errorCode", std::to_string(code)}, {"errorMsg", message}});
        TellPort<ISessionAnalytics>([&](auto& analytics) {
            analytics.SendCommonEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_HTTP_REQUEST_LAG, extras);
        });
    }
};

// Takes the lock that IsSyncLocked reports. It is given back by EndRequest, or for all requests at
// once by OnPlayerChanged, so each reply handler has to call EndRequest or uploads stay held back.
StorageManager::ProfileRequest StorageManager::BeginRequest() {
    ++requestsInFlight_;
    return {.playerEpoch = playerEpoch_};
}

// Fills `profile` and notes that its version is on its way. Nothing, and no lock, if it can't be built.
std::optional<StorageManager::ProfileRequest> StorageManager::BeginSending(pb::Profile& profile,
                                                                           bool isUpdate) {
    try {
        // Writing comes first because it can throw; at this point no version has been noted and no
        // lock taken.
        profile.set_json(document_.Write(Form::Upload));
    } catch (const StorageError& error) {
        DebugUtil::LogError("The save can't be uploaded: {0}", error.what());
        return std::nullopt;
    }
    profile.set_version(versions_.local);
    // syn moves only when no earlier update is still open. With ack 5, syn 5 and local 8 it
    // becomes 8; if that upload gets no answer and 9 is sent next, syn stays at 8.
    if (isUpdate && versions_.ack >= versions_.syn) {
        versions_.syn = versions_.local;
        DebugUtil::Log("[storage] changed remote_verion_syn to {0}", versions_.syn);
    }
    std::string digest = DocumentDigest(profile.json());
    // Noted and saved before the request goes out: if the reply is lost, a later conflict can
    // bring this very document back, and IsOwn must then recognise it.
    versions_.Note(versions_.local, digest);
    SaveToLocal();

    ProfileRequest request = BeginRequest();
    request.sentVersion = versions_.local;
    request.sentDigest = std::move(digest);
    return request;
}

// False when the reply is for a former player; `callback` has then been told.
bool StorageManager::EndRequest(const ProfileRequest& request, pb::ErrorCode code, const Callback& callback) {
    // The lock count is left alone here. OnPlayerChanged has already set it to zero, and one more
    // decrement would cancel out a request of the new player.
    if (request.playerEpoch != playerEpoch_) {
        Answer(callback, false);
        return false;
    }
    --requestsInFlight_;
    // Only a certain refusal withdraws the note. After a time-out the server may hold the
    // document, so the note has to stay for IsOwn.
    if (request.sentVersion && IsRefusal(code)) {
        versions_.Withdraw(*request.sentVersion, request.sentDigest);
        SaveToLocal();
    }
    return true;
}

void StorageManager::Acknowledge(uint64_t version) {
    DebugUtil::Log("[storage] changed remote_verion_ack to {0}", version);
    versions_.Acknowledge(version);
    SaveToLocal();
}

bool StorageManager::IsUploadDue() const {
    // SyncForceRemote replaces only the timer; the other conditions hold for forced uploads too.
    // With ack and local both at 7 there is nothing to send.
    return (remoteTickTime_ > remoteInterval_ || SyncForceRemote) && !IsSyncLocked() && !inConflict_ &&
           versions_.ack < versions_.local && AccountManager::Instance().HasLogin() &&
           APIManager::Instance().HasNetwork();
}

void StorageManager::ApproachUploadProfile() {
    CountChange();
    // With the interval at 30 the timer is put at 28. Each further call puts it back there, so the
    // two seconds start again.
    remoteTickTime_ = remoteInterval_ - 2;
}

void StorageManager::OnPlayerChanged() {
    // Requests still in flight carry the old epoch, and EndRequest will turn their replies away.
    // That is why their locks can be dropped at once below.
    ++playerEpoch_;
    requestsInFlight_ = 0;
    versions_.Rebase(0);
    conflictProfile_.reset();
    SaveToLocal();
    // The waiting callback runs last, so a request that it starts is counted under the new epoch
    // and is not wiped by the reset above.
    Contain([this] { EndConflict(false); });
}

void StorageManager::UploadProfile() {
    if (!AccountManager::Instance().HasLogin() || IsSyncLocked()) return;
    pb::CUpdateProfile update;
    // The server is told the last agreed version, on which this save builds, and not the version
    // being sent.
    update.set_old_version(versions_.ack);
    const auto request = BeginSending(*update.mutable_profile(), true);
    if (!request) return;

    const auto onReply = [this, request = *request](const pb::SUpdateProfile& reply) {
        request.ReportLag("PUT");
        if (!EndRequest(request, pb::SUCCESS, {})) return;
        // A reply without a profile confirms the version that was sent, not versions_.local, which
        // may have grown meanwhile. The test below keeps ack from going back: a reply for 8
        // changes nothing once ack is 10.
        const uint64_t version = reply.has_profile() ? reply.profile().version() : *request.sentVersion;
        if (versions_.ack < version) Acknowledge(version);
    };
    const auto onError = [this, request = *request](pb::ErrorCode code, const std::string& message,
                                                    const pb::SUpdateProfile* reply) {
        request.ReportLag("PUT", code, message);
        DebugUtil::Log("upload profile error {0}   {1}", MemberName(code), message);
        if (!EndRequest(request, code, {})) return;
        if (code == pb::PROFILE_NOT_EXISTS_ERROR) {
            CreateProfile([](bool result) {
                DebugUtil::Log("create profile when upload not exists result: {0}", result);
            });
        } else if (code == pb::PROFILE_VERSION_CONFLICTION_ERROR) {
            OnConflictReply(ProfileOf(reply), {});
        }
    };
    APIManager::Instance().Send<pb::SUpdateProfile>(update, Guard(onReply), Guard(onError));
}

void StorageManager::GetOrCreateProfile(Callback callback) {
    if (!AccountManager::Instance().HasLogin()) return Answer(callback, false);
    pb::CGetProfile fetch;
    fetch.set_old_version(versions_.ack);
    const ProfileRequest request = BeginRequest();
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_GET_START);

    // The reply's content is not read. A save to be taken over arrives through the error path, as
    // a version conflict that carries the server's profile.
    const auto onReply = [this, request, callback](const pb::SGetProfile&) {
        request.ReportLag("GET");
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_GET_SUCESS);
        if (!EndRequest(request, pb::SUCCESS, callback)) return;
        Answer(callback, true);
        RaiseEvent<ProfileFetchedEvent>();
    };
    const auto onError = [this, request, callback](pb::ErrorCode code, const std::string& message,
                                                   const pb::SGetProfile* reply) {
        request.ReportLag("GET", code, message);
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_GET_FAILURE, {MemberName(code), message});
        // On false the callback has been answered already, so answering again would call it twice.
        // Below, CreateProfile and OnConflictReply take over the duty to answer.
        if (!EndRequest(request, code, callback)) return;
        if (code == pb::PROFILE_NOT_EXISTS_ERROR) return CreateProfile(callback);
        if (code == pb::PROFILE_VERSION_CONFLICTION_ERROR) return OnConflictReply(ProfileOf(reply), callback);
        Answer(callback, false);
    };
    APIManager::Instance().Send<pb::SGetProfile>(fetch, Guard(onReply), Guard(onError));
}

void StorageManager::CreateProfile(Callback callback) {
    pb::CCreateProfile create;
    const auto request = BeginSending(*create.mutable_profile(), false);
    if (!request) return Answer(callback, false);
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_START);

    const auto onReply = [this, request = *request, callback](const pb::SCreateProfile&) {
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_SUCCESS);
        if (!EndRequest(request, pb::SUCCESS, callback)) return;
        // If version 4 was sent and local has reached 6 by now, ack becomes 4 and the two later
        // changes remain due for upload.
        Acknowledge(*request.sentVersion);
        Answer(callback, true);
        RaiseEvent<ProfileCreatedEvent>();
    };
    const auto onError = [this, request = *request, callback](pb::ErrorCode code, const std::string& message,
                                                              const pb::SCreateProfile*) {
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_FAILURE, {MemberName(code), message});
        DebugUtil::LogError("create profile failed errno = {0} errmsg = {1}", MemberName(code), message);
        if (EndRequest(request, code, callback)) Answer(callback, false);
    };
    APIManager::Instance().Send<pb::SCreateProfile>(create, Guard(onReply), Guard(onError));
}

void StorageManager::OnConflictReply(const pb::Profile* serverProfile, Callback callback) {
    if (serverProfile) return OnServerProfileConfict(*serverProfile, std::move(callback));
    DebugUtil::LogError("The server reported a conflict without its profile");
    Answer(callback, false);
}

// The cases run from the plainest to the one that needs a decision: a forced profile is adopted,
// an already agreed version or a document of this device settles itself, an unreadable one ends in
// failure, and only the rest is put to the listeners.
void StorageManager::OnServerProfileConfict(const pb::Profile& serverProfile, Callback callback) {
    const uint64_t version = serverProfile.version();
    DebugUtil::LogWarning(
        "profile conflict: remote_version={0} remote_version_ack={1} remote_version_local={2}, "
        "local_version={3} force={4}",
        version, versions_.ack, versions_.syn, versions_.local, FlagText(serverProfile.force()));
    // A conflict without a callback, as from UploadProfile, leaves one that is already waiting in
    // place; a new callback replaces it.
    if (callback) conflictResolvedCallback_ = std::move(callback);

    if (serverProfile.force()) return ResolveProfileConfict(serverProfile, true);
    // The server still holds the agreed version, so nothing foreign was stored. Setting syn back
    // to it lets BeginSending move syn again with the next update.
    if (version == versions_.ack) {
        versions_.syn = version;
        SaveToLocal();
        return EndConflict(true);
    }
    // An earlier upload did arrive and only its reply was lost. If 8 was sent while ack was 5, and
    // 8 comes back with the same digest, ack can move to 8 without asking anyone.
    if (versions_.IsOwn(version, DocumentDigest(serverProfile.json()))) {
        Acknowledge(version);
        return EndConflict(true);
    }
    if (!IsReadable(document_, serverProfile)) return EndConflict(false);

    inConflict_ = true;
    // The copy outlives the reply, since the decision may come many frames later. Until then
    // inConflict_ holds back the timed uploads.
    conflictProfile_ = std::make_shared<pb::Profile>(serverProfile);
    // A listener may resolve the conflict inside this call. The state is therefore set before it,
    // and inConflict_ is tested again afterwards so that the conflict is not ended twice.
    const bool heard = RaiseEvent<ProfileConflictEvent>(serverProfile);
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_CONFLICT,
                {std::to_string(version), std::to_string(versions_.ack), std::to_string(versions_.syn),
                 std::to_string(versions_.local), FlagText(serverProfile.force())});
    // Whoever was to decide has failed. The next upload will bring the conflict up again.
    if (!heard && inConflict_) EndConflict(false);
}

void StorageManager::ResolveProfileConfict(const pb::Profile& serverProfile, bool useServer) {
    if (useServer) {
        // Tested again because forced profiles and direct callers come here unchecked, and
        // AdoptProfile empties the blocks before it reads.
        if (!IsReadable(document_, serverProfile)) return EndConflict(false);
        AdoptProfile(serverProfile);
    } else {
        versions_.Rebase(serverProfile.version());
        // Keeping the local save means that it must be uploaded over the server's, so local has to
        // exceed ack. With ack 12 and local 10 it becomes 13; a local of 20 stays.
        versions_.local = std::max(versions_.local, versions_.ack + 1);
    }
    SaveToLocal();
    RaiseEvent<ProfileResolvedEvent>(useServer);
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_CONFLICT_RESOLVED, {FlagText(useServer)});
    EndConflict(true);
}

void StorageManager::AdoptProfile(const pb::Profile& serverProfile) {
    // Reading merges and skips absent blocks, so without this the old local values would survive
    // wherever the server's document has none.
    Clear();
    document_.Read(serverProfile.json(), Form::Upload);
    versions_.Rebase(serverProfile.version());
    // Set after Clear, which counts its changes and so raises local. The adopted save carries the
    // server's number and is not itself a change to upload.
    versions_.local = serverProfile.version();
    if (onRebuild) Contain(onRebuild);

    const auto* common = FindStorage<StorageCommon>();
    const bool clear = common && common->PlayerId() == 0;
    RaiseEvent<ProfileReplacedEvent>(clear);
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_PROFILE_REPLACED, {FlagText(clear)});
}

// The flag falls before the callback runs, so the callback already finds the conflict over.
void StorageManager::EndConflict(bool result) {
    inConflict_ = false;
    CallOnce(conflictResolvedCallback_, result);
}

void StorageManager::ResolveProfileConfictWithServer() {
    // Taking the profile out makes a second call do nothing, and the local pointer keeps it alive
    // while the listeners run.
    if (const auto profile = std::exchange(conflictProfile_, nullptr)) ResolveProfileConfict(*profile, true);
}

// A copy is answered, so the callback stays registered and the conflict stays open; EndConflict
// can still deliver the real result.
void StorageManager::TriggerConflictResolvedCallback() { Answer(Callback(conflictResolvedCallback_), false); }

// Emptying the preferences also removes the RunOnce key. The emptied blocks are then fed in as a
// forced server profile without a version, so saving, rebuilding and the events take the same path
// as for a real replacement.
void StorageManager::ClearAll() {
    Prefs().DeleteAll();
    Clear();
    pb::Profile empty;
    empty.set_force(true);
    empty.set_json(document_.Write(Form::Upload));
    OnServerProfileConfict(empty, {});
}

}  // namespace brisko
