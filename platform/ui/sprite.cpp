/*
 * Turns resource paths, files and raw bytes into shared artwork. Loads by path go through a cache
 * in an engine slot, so two loads of one path share one Artwork and compare equal, while decoded
 * bytes and files bypass it. Sprites and atlases build on the load by path, and a picture that is
 * missing or does not decode comes out as an empty value.
 */
#include "platform/ui/sprite.h"

#include <QBuffer>
#include <QImageReader>
#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/qt/artwork.h"
#include "platform/qt/convert.h"

namespace brisko {
namespace {

struct PackagedArtwork {
    std::map<std::string, std::shared_ptr<const Artwork>, std::less<>> byPath;
};

std::shared_ptr<const Artwork> DecodePixels(std::string_view bytes) {
    QByteArray data = ToQtBytes(bytes);
    QBuffer buffer(&data);
    // Bytes without the PNG signature are tried as JPEG. With detection off, the reader does not
    // go on to other formats.
    QImageReader reader(&buffer, bytes.starts_with("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    QImage pixels = reader.canRead() ? reader.read() : QImage();
    return pixels.isNull() ? nullptr : std::make_shared<Artwork>(std::move(pixels));
}

std::shared_ptr<const Artwork> ReadPackaged(const std::string& path) {
    // The first file found decides: an SVG that does not parse gives null even if a PNG lies
    // beside it.
    if (const auto bytes = Resources::Read(path + ".svg")) {
        auto drawing = std::make_unique<QSvgRenderer>(ToQtBytes(*bytes));
        return drawing->isValid() ? std::make_shared<Artwork>(std::move(drawing)) : nullptr;
    }
    for (const char* extension : {".png", ".jpg"}) {
        if (const auto bytes = Resources::Read(path + extension)) return DecodePixels(*bytes);
    }
    return nullptr;
}

}  // namespace

void ForgetUnusedArtwork() {
    // A count of 1 is the cache's own reference. Artwork that a Texture still holds counts at
    // least 2 and stays.
    std::erase_if(Engine::Current().Slot<PackagedArtwork>().byPath,
                  [](const auto& entry) { return entry.second.use_count() == 1; });
}

Texture Texture::Load(std::string_view resourcePath) {
    auto& loaded = Engine::Current().Slot<PackagedArtwork>().byPath;
    if (const auto found = loaded.find(resourcePath); found != loaded.end()) return Texture(found->second);
    const auto artwork = ReadPackaged(std::string(resourcePath));
    // Failures are not stored, so a missing picture is looked for again at the next load.
    if (artwork) loaded.emplace(resourcePath, artwork);
    return Texture(artwork);
}

Texture Texture::Decode(std::string_view bytes) { return Texture(DecodePixels(bytes)); }

Texture Texture::FromFile(const std::filesystem::path& file) { return Decode(ReadFile(file).value_or("")); }

int Texture::Width() const { return artwork_ ? artwork_->Size().width() : 0; }

int Texture::Height() const { return artwork_ ? artwork_->Size().height() : 0; }

Sprite Sprite::Load(std::string_view resourcePath) {
    const Texture texture = Texture::Load(resourcePath);
    // "Icons/coin" gives "coin". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    return texture ? Sprite{texture, std::string(resourcePath.substr(resourcePath.rfind('/') + 1))}
                   : Sprite();
}

SpriteAtlas SpriteAtlas::Load(std::string_view resourcePath) {
    SpriteAtlas atlas;
    std::error_code error;
    // With an error code, is_directory gives false on failure instead of throwing.
    if (const auto folder = Resources::Find(resourcePath); folder && fs::is_directory(*folder, error))
        atlas.path_ = resourcePath;
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    return *this && IsPlainSegment(name) ? Sprite::Load(path_ + "/" + std::string(name)) : Sprite();
}

}  // namespace brisko
