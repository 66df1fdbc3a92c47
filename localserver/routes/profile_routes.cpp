// The cloud save.
#include "localserver/api/route.h"
#include "proto/profile.pb.h"

namespace brisko {
namespace {

// A device that has acknowledged another version is given the server's copy to resolve the conflict.
pb::ErrorCode CheckVersion(const Player& player, uint64_t acknowledged, auto& answer) {
    if (!player.save) return pb::PROFILE_NOT_EXISTS_ERROR;
    // Only equality counts, not which version is higher: with 5 stored, a device at 7 is in
    // conflict as much as one at 3.
    if (player.save->version == acknowledged) return pb::SUCCESS;
    pb::Profile& profile = *answer.mutable_profile();
    profile.set_json(player.save->json);
    profile.set_version(player.save->version);
    profile.set_force(player.save->force);
    return pb::PROFILE_VERSION_CONFLICTION_ERROR;
}

pb::ErrorCode Store(Player& player, const auto& request) {
    if (!request.has_profile()) return pb::PARAMETER_ERROR;
    // The version is the client's own number, as the server doesn't count. The save is replaced
    // whole, so its force flag returns to the default.
    player.save = {.json = request.profile().json(), .version = request.profile().version()};
    return pb::SUCCESS;
}

// A device without the current save receives it through the conflict code. Success means that it
// already has that version, and no profile is sent.
pb::ErrorCode Get(Call& call, const pb::CGetProfile& request, pb::SGetProfile& answer) {
    return CheckVersion(call.player, request.old_version(), answer);
}

pb::ErrorCode Create(Call& call, const pb::CCreateProfile& request, pb::SCreateProfile&) {
    return call.player.save ? pb::PROFILE_EXISTS_ERROR : Store(call.player, request);
}

pb::ErrorCode Update(Call& call, const pb::CUpdateProfile& request, pb::SUpdateProfile& answer) {
    // With 5 stored, an update from 5 to 6 is accepted; a second device still at 5 then gets the
    // conflict and a copy of 6, and nothing is overwritten.
    if (const pb::ErrorCode code = CheckVersion(call.player, request.old_version(), answer)) return code;
    answer.mutable_profile()->set_version(request.profile().version());
    return Store(call.player, request);
}

}  // namespace

Routes ProfileRoutes() {
    return {{"GET", "/api/profile", Get}, {"POST", "/api/profile", Create}, {"PUT", "/api/profile", Update}};
}

}  // namespace brisko
