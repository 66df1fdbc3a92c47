// Pictures as values: a Texture holds the pixels or the vector drawing, a Sprite names one, an atlas is a
// folder of them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace brisko {

class Artwork;

// Cheap to copy. An empty texture is false.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

    // A packaged SVG, PNG or JPEG, by resource path without extension.
    static Texture Load(std::string_view resourcePath);
    // PNG or JPEG only, since the bytes may come from outside. Empty when they do not decode.
    static Texture Decode(std::string_view bytes);
    static Texture FromFile(const std::filesystem::path& file);

    explicit operator bool() const { return artwork_ != nullptr; }
    bool operator==(const Texture&) const = default;
    int Width() const;
    int Height() const;
    const Artwork* Native() const { return artwork_.get(); }

private:
    std::shared_ptr<const Artwork> artwork_;
};

// A sprite always covers its whole texture, so its texture coordinates run from 0 to 1 and it has no border.
struct Sprite {
    Texture texture;
    std::string name;

    // Named after the last part of the path. Empty when there is no such picture.
    static Sprite Load(std::string_view resourcePath);

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const Sprite&) const = default;
};

class SpriteAtlas {
public:
    SpriteAtlas() = default;

    // Empty when the packaged resources have no such folder.
    static SpriteAtlas Load(std::string_view resourcePath);

    explicit operator bool() const { return !path_.empty(); }
    // Empty when the atlas has no sprite of that name.
    Sprite GetSprite(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace brisko
