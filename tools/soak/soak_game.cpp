#include "tools/soak/soak_game.h"

#include <fmt/format.h>

#include "platform/base/text.h"
#include "proto/brisko_api.pb.h"
#include "tests/support/zip_builder.h"

namespace brisko::soak {
namespace {

constexpr size_t kFileSize = 64 << 10;

// {report}: where to tell the server, in the path, since the server logs no query; {version}; {leave}: true
// to go back to the hub after some saves.
constexpr const char* kPage = R"(<!doctype html>
<html data-scheme="velmora"><meta charset="utf-8"><title>Soak</title>
<body style="background:#123;color:#fff;font:48px sans-serif">Soak {version}<div id="n"></div>
<script>
const report = (what, n) => { new Image().src = `{report}${what}/${n}/{version}/${Math.random()}`; };
const replies = {};
const ask = (command, reply, args = {}) => new Promise(resolve => {
  (replies[reply] ??= []).push(resolve);
  window[reply] = answer => replies[reply].shift()?.(answer);
  const query = Object.entries(args).map(([key, value]) => key + '=' + encodeURIComponent(value)).join('&');
  location.href = 'velmora://' + command + (query && '?') + query;
});
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
window.callbackOnBackButton = () => (location.href = 'velmora://backtogamecenter');
onload = async () => {
  location.href = 'velmora://notifyprogress?step=LandLobby&progress=1';
  // Calls right behind this one have kept the loading page in front of the game: let it go first.
  await sleep(1000);
  const { storage } = await ask('getstorage', 'callbackGetStorage');
  let n = JSON.parse(JSON.parse(storage ?? '{}').StorageVelmora?.velmora || '{}').n ?? 0;
  report('loaded', n);
  for (let saves = 0; ; saves++) {
    if ({leave} && saves == 5) location.href = 'velmora://backtogamecenter';
    n++;
    const { result } = await ask('uploadstorage', 'callbackUploadStorage', { velmora: JSON.stringify({ n }) });
    document.getElementById('n').textContent = n;
    if (String(result) == 'true') report('saved', n); else { n--; report('refused', n); await sleep(200); }
    await sleep(30);
  }
};
</script>)";

std::string Random(std::mt19937& random, size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

}  // namespace

std::string SoakGame::OfferNewVersion(double megabytes) {
    const std::string version = fmt::format("1.0.{}", ++versions_);
    std::string page = ReplaceAll(kPage, "{report}", server_.ResourceUrl() + "soak/");
    page = ReplaceAll(ReplaceAll(page, "{version}", version), "{leave}", leave_ ? "true" : "false");
    std::vector<ZipEntry> entries{{.name = version + "/index.html", .bytes = page}};
    auto& files = files_[version];
    files["index.html"] = page.size();
    for (size_t i = 0; i * kFileSize < megabytes * (1 << 20); ++i) {
        const std::string name = fmt::format("pad/{}/{}.bin", i / 50, i);
        entries.push_back({.name = version + "/" + name, .bytes = Random(random_, kFileSize)});
        files[name] = kFileSize;
    }
    pb::GameInfo game;
    game.set_id(2);
    game.set_name("Soak");
    game.set_scheme(kScheme);
    game.set_zip_name(kScheme);
    game.set_version(version);
    server_.AddGame(game, BuildZip(entries));
    return version;
}

Reports SoakGame::Read() const {
    Reports reports;
    for (const LoggedRequest& request : server_.Requests("/soak/")) {
        // ".../soak/<what>/<n>/<version>/<random>"
        const auto parts = Split(request.path.substr(request.path.find("/soak/") + 6), '/');
        if (parts.size() < 3) continue;
        const int64_t n = ParseNumber<int64_t>(parts[1]).value_or(-1);
        if (parts[0] == "loaded") {
            reports.lastLoaded = n;
            if (reports.loads++ == 0) {
                reports.loaded = n;
                reports.loadedVersion = parts[2];
            }
        } else if (parts[0] == "saved") {
            reports.saved = std::max(reports.saved, n);
        } else if (parts[0] == "refused") {
            ++reports.refused;
        }
    }
    return reports;
}

std::vector<std::string> CheckInstalled(const fs::path& dataFolder, const SoakGame& game) {
    std::vector<std::string> problems;
    const fs::path folder = dataFolder / "DownLoad/android" / SoakGame::kScheme;
    std::error_code error;
    for (const auto& [version, files] : game.Files()) {
        const fs::path versionFolder = folder / version;
        if (!fs::exists(versionFolder / "unrelase", error)) continue;
        for (const auto& [name, size] : files) {
            const uintmax_t found = fs::file_size(versionFolder / name, error);
            if (error || found != size)
                problems.push_back(fmt::format("{} counts as unpacked but {} is {}", version, name,
                                               error ? "missing" : fmt::format("{} bytes", found)));
            if (problems.size() > 3) return problems;
        }
    }
    return problems;
}

}  // namespace brisko::soak
