/*
 * Turns a path, a URL, bytes or a texture into a sprite on an image, and falls back to a
 * transparent image. Files are read by an AsyncTask and web pictures by the HTTP object. Both
 * results return through a callback guarded by the image's PendingLoad component, and a new load
 * or sprite cancels that guard, so an older result is dropped.
 */
#include "framework/images/image_loader.h"

#include "framework/images/async_task.h"
#include "framework/images/picture_cache.h"
#include "platform/engine/engine.h"

namespace brisko {
namespace {

// Sits on an image and guards the load that is under way for it.
class PendingLoad : public Component {};

void CancelLoad(const Image& image) {
    if (auto* pending = image.GetComponent<PendingLoad>()) pending->CancelCallbacks();
}

const Lifetime& BeginLoad(const Image& image) {
    // Must come before the caller takes its new Guard from the same component, or the new load
    // would be cancelled along with the old one.
    CancelLoad(image);
    return image.GetOrAddComponent<PendingLoad>();
}

}  // namespace

ImageLoader& ImageLoader::GetInstance() { return Engine::Current().Slot<ImageLoader>(); }

ImageLoader& ImageLoader::SetHttpImpl(std::unique_ptr<AbstractHttp> http) {
    // Null brings back the default implementation, so http_ is never null when DisplayFromHttp
    // uses it.
    http_ = http ? std::move(http) : std::make_unique<DefaultHttpImpl>();
    return *this;
}

void ImageLoader::Display(const Image& image, const std::string& uri, const DisplayOption& option) {
    if (uri.empty()) return DisplayTransparent(image);
    // Whatever ToLocalPath does not recognise is requested over HTTP.
    if (const auto file = ToLocalPath(uri)) return DisplayFromFile(image, *file);
    DisplayFromHttp(image, uri, option);
}

void ImageLoader::DisplayFromFile(const Image& image, const fs::path& file) {
    std::error_code ignored;
    if (!image || !fs::is_regular_file(file, ignored)) return DisplayTransparent(image);
    AsyncTask::GetInstance()
        .SetDoInBackground([file] { return std::any(ReadFile(file).value_or("")); })
        .SetOnPostExecute(BeginLoad(image).Guard([this, image](const std::any& result) {
            // A task whose work threw delivers an empty result, which casts to null here and goes
            // on as empty bytes.
            const auto* bytes = std::any_cast<std::string>(&result);
            DisplayFromBytes(bytes ? std::string_view(*bytes) : "", image);
        }))
        .Excute();
}

void ImageLoader::DisplayFromHttp(const Image& image, const std::string& uri, const DisplayOption& option) {
    if (!image) return;
    auto show = BeginLoad(image).Guard([this, image, option](bool arrived, const Texture& texture) {
        if (!arrived) return DisplayTransparent(image);
        if (texture) Display(image, texture);
        option.shadownObj.SetActive(true);
        option.imageRootObj.SetActive(true);
    });
    http_->Get(uri, [uri, show](const std::string& body, int /*status*/, bool isSuccess) mutable {
        const Texture texture = isSuccess ? Convert2Texture(body) : Texture();
        // Even when the image has moved on: the next one to want it need not download it again.
        if (texture) PictureCache::Store(uri, body);
        // A 200 whose body does not decode counts as not arrived and makes the image transparent.
        // A 304 with no body counts as arrived without a texture: the image keeps its sprite and
        // only the option's nodes are shown.
        show(isSuccess && (texture || body.empty()), texture);
    });
}

void ImageLoader::Display(const Image& image, const Sprite& sprite) {
    CancelLoad(image);
    image.SetSprite(sprite);
}

Sprite ImageLoader::Display(const Image& image, const Texture& texture) {
    const Sprite sprite = Convert2Sprite(texture);
    sprite ? Display(image, sprite) : DisplayTransparent(image);
    return sprite;
}

Sprite ImageLoader::DisplayData(const Image& image, std::string_view data) {
    // Returning early also lets a load that is under way finish, since CancelLoad is not reached.
    return data.empty() ? Sprite() : Display(image, Convert2Texture(data));
}

bool ImageLoader::DisplayFromBytes(std::string_view data, const Image& image) {
    return static_cast<bool>(Display(image, Convert2Texture(data)));
}

void ImageLoader::DisplayTransparent(const Image& image) {
    // This also cancels a pending load, so a late picture can't replace the transparent one.
    Display(image, Sprite());
    image.SetAlpha(0);
}

}  // namespace brisko
