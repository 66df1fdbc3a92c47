// What the feed's cards share: their rows of the feed table, the pictures loaded so far and the video player.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "gamecentre/tables/waterfall_config.h"
#include "platform/media/video_player.h"

namespace brisko::WaterfallHelper {

struct Preview {
    std::string url;
    fs::path file;
};

// Null for a game that the table lacks.
const Config::Waterfall::CfgWaterfall* FindRow(const std::string& scheme);

std::string GetFrontPageUrl(const std::string& frontPageKey);
// Nothing unless the game has a row whose video key is one plain file name.
std::optional<Preview> FindPreview(const std::string& scheme);

// By URL.
std::map<std::string, Sprite>& CachedSprites();

// The one player, so that at most one preview decodes at a time.
VideoPlayer& MediaPlayer();

}  // namespace brisko::WaterfallHelper
