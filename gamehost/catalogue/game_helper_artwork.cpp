/*
 * Puts a game's icon, front page or banner on an image. Atlas sprites are found by the file name
 * in the URL, cached pictures by the whole URL and a kind of picture. Each attempt reports whether
 * it showed something, so callers chain attempts and stop at the first success. Banners use the
 * atlas alone, with a default sprite as the last resort.
 */
#include "framework/images/atlas_manager.h"
#include "framework/images/image_loader.h"
#include "framework/images/picture_cache.h"
#include "gamehost/catalogue/game_helper.h"

namespace brisko::GameHelper {
namespace {

constexpr const char* kBannerAtlas = "GameBannerAtlas";
constexpr const char* kDefaultBanner = "UI_moreGameBanner_EG_1";

// Through the loader, so that a download for the image's former game can't land on it later.
bool Show(const Image& image, const Sprite& sprite) {
    // Refused before the image is touched, so a failed attempt leaves it as it was for the next
    // source.
    if (!sprite) return false;
    ImageLoader::GetInstance().Display(image, sprite);
    image.SetAlpha(1);
    return true;
}

// Only the file name counts, so two URLs that differ just in their folders show the same packaged
// sprite.
bool ShowPackaged(const Image& image, std::string_view atlas, const std::string& url) {
    const std::string name = GetFileNameFromUrl(url);
    return !name.empty() && Show(image, AtlasManager::GetSprite(atlas, name));
}

bool ShowCached(const Image& image, const std::string& url, std::string_view extension) {
    const auto bytes = ReadFile(PictureCache::FileOf(url, extension));
    return bytes && Show(image, {.texture = Texture::Decode(*bytes)});
}

// The old sprite is cleared first, so the former game's picture does not stand in while the new
// one loads.
void ShowFromWeb(const Image& image, const std::string& url, const DisplayOption& option) {
    // An earlier load that failed has left the image transparent.
    image.SetSprite({});
    image.SetAlpha(1);
    ImageLoader::GetInstance().DisplayFromHttp(image, url, option);
}

}  // namespace

void DisplayIcon(const Image& image, const std::string& url, const DisplayOption& option) {
    const bool shown = DisplayIconFromResources(image, url) || DisplayIconFromCache(image, url);
    // Both objects are set before the web load receives the same option, so nothing the load does
    // to them is overwritten here.
    option.shadownObj.SetActive(shown);
    option.imageRootObj.SetActive(shown);
    if (!shown) ShowFromWeb(image, url, option);
}

bool DisplayIconFromResources(const Image& image, const std::string& url) {
    return ShowPackaged(image, "GameIconAtlas", url);
}

bool DisplayIconFromCache(const Image& image, const std::string& url) {
    return ShowCached(image, url, PictureCache::kIcon);
}

void DisplayFrontPage(const Image& image, const std::string& url) {
    if (!DisplayFrontPageFromResources(image, url) && !DisplayFrontPageFromCache(image, url))
        ShowFromWeb(image, url, {});
}

bool DisplayFrontPageFromResources(const Image& image, const std::string& url) {
    return ShowPackaged(image, "FrontPageAtlas", url);
}

bool DisplayFrontPageFromCache(const Image& image, const std::string& url) {
    return ShowCached(image, url, PictureCache::kCover);
}

bool SetBannerImageFromResources(const Image& image, const std::string& url, bool setNativeSize) {
    if (!ShowPackaged(image, kBannerAtlas, url)) {
        // The default banner keeps the image's present size, whatever setNativeSize says.
        Show(image, AtlasManager::GetSprite(kBannerAtlas, kDefaultBanner));
        return false;
    }
    // Read back from the image, so the loader must have placed the sprite by the time Show
    // returns.
    const Texture texture = image.GetSprite().texture;
    if (setNativeSize)
        image.SetSize({static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
    return true;
}

std::string GetFileNameFromUrl(std::string_view url) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole text is the file
    // name. Only the last extension goes: "a.b.png" gives "a.b".
    const std::string_view file = url.substr(url.rfind('/') + 1);
    const size_t dot = file.rfind('.');
    return dot == file.npos ? "" : std::string(file.substr(0, dot));
}

}  // namespace brisko::GameHelper
