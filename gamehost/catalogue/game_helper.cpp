/*
 * Turns server entries into catalogue records and works out what a game needs before it starts.
 * That decision sets the packaged, local and remote versions held by VersionManager against what
 * ZipWrapper finds on disk. Game versions are compared there as plain text, for equality only;
 * CheckVersionNumber, which knows older from newer, takes no part in it.
 */
#include "gamehost/catalogue/game_helper.h"

#include "gamehost/launch/zip_wrapper.h"
#include "platform/base/text.h"

namespace brisko::GameHelper {
namespace {

bool IsUnpacked(const GameVersionInfo& game) { return ZipWrapper::GetGameState(game) == ZipState::Unzipped; }

}  // namespace

// The fields order and hash are not filled and keep their defaults. Equality compares them too, so
// a parsed entry can differ from a stored one on these alone.
GameVersionInfo ParseGameVersionInfo(const pb::GameInfo& gameInfo) {
    GameVersionInfo game{.id = gameInfo.id(),
                         .name = gameInfo.name(),
                         .scheme = gameInfo.scheme(),
                         .orientation = gameInfo.orientation(),
                         .version = gameInfo.version(),
                         .tags = {gameInfo.tags().begin(), gameInfo.tags().end()},
                         .icon = gameInfo.icon(),
                         .players = gameInfo.players(),
                         .favorableRate = gameInfo.favorable_rate(),
                         .star = gameInfo.star(),
                         .zipName = gameInfo.zip_name(),
                         .url = gameInfo.url(),
                         .inPacket = gameInfo.in_packet(),
                         .sort = gameInfo.sort(),
                         .size = gameInfo.size(),
                         .md5 = gameInfo.md5(),
                         .banner = gameInfo.banner()};
    for (const pb::DLCInfo& content : gameInfo.dlc_list())
        game.dlcList.emplace(content.id(), DLCInfo{content.id(), content.url(), content.md5()});
    return game;
}

EH5GameVersionResult GetH5GameVersionResult(const GameVersionInfo& game) {
    using enum EH5GameVersionResult;
    const VersionManager& versions = VersionManager::Instance();
    // The catalogue's flag may speak of another build of the app than this one.
    const GameVersionInfo* packaged = versions.GetGameInPacketVersionInfo(game.id);
    const bool isPackaged = packaged && packaged->version == game.version;

    // A game that neither list knows also lands here, since both sides then give the same unknown
    // version; the disk decides.
    if (versions.GetGameLocalVersion(game.id) == versions.GetGameRemoteVersion(game.id)) {
        if (IsUnpacked(game)) return NO_NEED_UPDATE;
        return isPackaged && game.inPacket ? FIRST_TIME_UNZIP : FIRST_TIME_STARTING;
    }

    const GameVersionInfo* remote = versions.GetGameRemoteVersionInfo(game.id);
    // With 1.0.0 installed and 1.1.0 both remote and packaged, a game entry at 1.1.0 is copied out
    // of the app instead of downloaded, even if 1.0.0 is unpacked.
    if (isPackaged && remote && remote->inPacket && remote->version == game.version) return FIRST_TIME_UNZIP;
    const GameVersionInfo* local = versions.GetGameLocalVersionInfo(game.id);
    // The local record is checked, not the given entry, because the question is whether the older
    // version is there to be replaced.
    return local && IsUnpacked(*local) ? UPDATE_ASSETS : FIRST_TIME_STARTING;
}

std::optional<std::vector<int32_t>> ParseVersionNumber(std::string_view number) {
    std::vector<int32_t> pieces;
    for (const std::string& text : Split(number, '.')) {
        const auto piece = ParseNumber<int32_t>(text);
        if (!piece) return std::nullopt;
        pieces.push_back(*piece);
    }
    return pieces;
}

std::optional<EVersionUpdateLevel> CheckVersionNumber(std::string_view localVersion,
                                                      std::string_view remoteVersion) {
    using enum EVersionUpdateLevel;
    constexpr size_t kPieces = 3;
    const auto local = ParseVersionNumber(localVersion);
    const auto remote = ParseVersionNumber(remoteVersion);
    if (!local || !remote || local->size() < kPieces || remote->size() < kPieces) return std::nullopt;

    // The first differing piece decides. From local 1.4.2, remote 2.0.0 gives DOWNLOAD_AGAIN,
    // 1.5.0 gives UPDATE_ASSETS_ONLY and 1.4.1 gives BACK. Pieces compare as numbers, so 1.10.0 is
    // above 1.9.0, and a fourth piece is ignored.
    for (size_t i = 0; i < kPieces; ++i) {
        if ((*remote)[i] < (*local)[i]) return BACK;
        if ((*remote)[i] > (*local)[i]) return i == 0 ? DOWNLOAD_AGAIN : UPDATE_ASSETS_ONLY;
    }
    return NO_NEED_UPDATE;
}

std::error_code DeleteFolder(const fs::path& dir) { return ZipWrapper::DeleteFolder(dir); }

}  // namespace brisko::GameHelper
