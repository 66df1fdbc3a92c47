#include "gamecentre/feed/waterfall_helper.h"

#include "framework/images/picture_cache.h"
#include "framework/settings/configuration_controller.h"
#include "platform/text/url.h"

namespace brisko::WaterfallHelper {
namespace {

struct Shared {
    std::map<std::string, Sprite> sprites;
    Node playerNode;
};

std::string ResourceUrl(const std::string& folder, const std::string& file) {
    return ConfigurationController::Instance().ResServerURL() + folder + "/" + PercentEncode(file);
}

}  // namespace

const Config::Waterfall::CfgWaterfall* FindRow(const std::string& scheme) {
    const auto& rows = Config::Waterfall::WaterfallConfigManager::Instance().WaterfallDictionary;
    const auto row = rows.find(scheme);
    return row == rows.end() ? nullptr : &row->second;
}

std::string GetFrontPageUrl(const std::string& frontPageKey) {
    return ResourceUrl("frontpage", frontPageKey + ".jpg");
}

std::optional<Preview> FindPreview(const std::string& scheme) {
    const auto* row = FindRow(scheme);
    if (!row || !IsPlainSegment(row->videoKey)) return std::nullopt;
    const std::string name = row->videoKey + ".mp4";
    return Preview{ResourceUrl("streaming", name), PictureCache::Folder() / "videos" / name};
}

std::map<std::string, Sprite>& CachedSprites() { return Engine::Current().Slot<Shared>().sprites; }

VideoPlayer& MediaPlayer() {
    Node& node = Engine::Current().Slot<Shared>().playerNode;
    if (!node) node = Node::Create("MediaPlayer");
    return node.GetOrAddComponent<VideoPlayer>();
}

}  // namespace brisko::WaterfallHelper
