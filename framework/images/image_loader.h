// Puts a picture from a file, the web or memory on an image.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/images/abstract_http.h"
#include "platform/base/files.h"
#include "platform/ui/image.h"

namespace brisko {

// Nodes that are shown once a web picture has arrived; either may be empty.
struct DisplayOption {
    Node shadownObj;
    Node imageRootObj;
};

// Of several calls for one image the last wins, so a slow load can't land on a recycled cell.
class ImageLoader {
public:
    static ImageLoader& GetInstance();

    ImageLoader& SetHttpImpl(std::unique_ptr<AbstractHttp> http);

    // An absolute path, a file URL or a web URL. The empty text, like any failure, makes the image
    // transparent.
    void Display(const Image& image, const std::string& uri, const DisplayOption& option = {});
    void DisplayFromFile(const Image& image, const fs::path& file);
    // A picture that arrives is also written to the picture cache.
    void DisplayFromHttp(const Image& image, const std::string& uri, const DisplayOption& option = {});

    void Display(const Image& image, const Sprite& sprite);
    Sprite Display(const Image& image, const Texture& texture);
    // No bytes leave the image alone.
    Sprite DisplayData(const Image& image, std::string_view data);
    // Whether the bytes were a picture.
    bool DisplayFromBytes(std::string_view data, const Image& image);
    // Showing a picture later does not bring the alpha back.
    void DisplayTransparent(const Image& image);

    static Sprite Convert2Sprite(const Texture& texture) { return {.texture = texture}; }
    static Texture Convert2Texture(std::string_view data) { return Texture::Decode(data); }

private:
    std::unique_ptr<AbstractHttp> http_ = std::make_unique<DefaultHttpImpl>();
};

}  // namespace brisko
