/*
 * Finds message types by name at run time and lists them. SchemaFiles gathers the descriptors of
 * the schema files once, following imports from a fixed set of messages. NewMessage takes the
 * descriptor pool from there, and MessageNames goes through the files themselves.
 */
#include <algorithm>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "proto/brisko_api.pb.h"
#include "proto/brisko_bi.pb.h"
#include "proto/bundle_activity.pb.h"
#include "proto/helpers.pb.h"
#include "proto/leaderboard_api.pb.h"
#include "proto/mission.pb.h"
#include "proto/personas_api.pb.h"
#include "proto/recommend.pb.h"
#include "proto/remote_config.pb.h"
#include "proto/root.pb.h"
#include "proto/sign_in.pb.h"
#include "proto/spin.pb.h"
#include "proto/sub_game_reward.pb.h"
#include "proto/vip.pb.h"
#include "proto/websocket.pb.h"
#include "protocol/names.h"

namespace brisko {
namespace {

using google::protobuf::FileDescriptor;

// Adds the file and then, depth first, its imports. The check at the top keeps a file that several
// others import from being listed twice.
void AddWithImports(std::vector<const FileDescriptor*>& files, const FileDescriptor* file) {
    if (std::ranges::find(files, file) != files.end()) return;
    files.push_back(file);
    for (int i = 0; i < file->dependency_count(); ++i) AddWithImports(files, file->dependency(i));
}

template <class... Messages>
std::vector<const FileDescriptor*> FilesOf() {
    std::vector<const FileDescriptor*> files;
    (AddWithImports(files, Messages::descriptor()->file()), ...);
    return files;
}

// One message of each file that no other imports. Naming it is also what keeps the linker from
// dropping the file.
const std::vector<const FileDescriptor*>& SchemaFiles() {
    // Built on the first call and shared by later ones. A new schema file that none of these
    // import needs one of its messages added here, or MessageNames will miss it.
    static const auto files =
        FilesOf<pb::Request, pb::GameInfo, pb::BiEventBrisko, pb::BundleActivity, pb::File,
                pb::CListLeaderboard, pb::Mission, pb::CGetPersonas, pb::CGetRecommend, pb::ConfigVersionCode,
                pb::CSignIn, pb::CSpin, pb::CSubGameGiveReward, pb::CGetVipStatus, pb::WebsocketMessage>();
    return files;
}

}  // namespace

const std::string& BareName(const pb::Message& message) { return message.GetDescriptor()->name(); }

std::unique_ptr<pb::Message> NewMessage(std::string_view name) {
    const auto& pool = *SchemaFiles().front()->pool();
    // Tries the packages of these two files in turn, and the first match wins. The name is simply
    // appended to the package, so "SLogin.Region" reaches a nested type.
    for (const auto* file : {pb::Request::descriptor()->file(), pb::BiEventBrisko::descriptor()->file()}) {
        if (const auto* type = pool.FindMessageTypeByName(file->package() + '.' + std::string(name)))
            return std::unique_ptr<pb::Message>(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    }
    return nullptr;
}

std::vector<std::string> MessageNames() {
    std::vector<std::string> names;
    // Nested types are left out, and the names carry no package.
    for (const auto* file : SchemaFiles())
        for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->name());
    return names;
}

}  // namespace brisko
