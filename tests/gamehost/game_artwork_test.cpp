/*
 * Checks where a game's pictures come from: the packaged atlases, the cache on disk or the web.
 * The fixture offers one real picture as bytes and an image inside a frame that is hidden until
 * there is something to show. Tests put that picture into one source at a time and then see which
 * call finds it.
 */
#include "framework/images/image_loader.h"
#include "framework/images/picture_cache.h"
#include "gamehost/catalogue/game_helper.h"
#include "platform/engine/resources.h"
#include "platform/net/http_client.h"
#include "tests/gamehost/install_test.h"

namespace brisko {
namespace {

class GameArtworkTest : public InstallTest {
protected:
    const std::string picture = Resources::Read("Export/SpriteAtlas/GameIconAtlas/icon_home.png").value();
    const Node frame = Node::Create("Frame");
    const Image image = Image::Create("Icon", frame);
    const DisplayOption option{.imageRootObj = frame};
};

TEST(GameArtworkNameTest, IsTheUrlsFileNameWithoutItsExtension) {
    // Only the last dot starts the extension, so v1.2.png keeps its inner dot. A last part without
    // an extension gives an empty name, just like a URL that ends in a slash.
    const std::pair<const char*, const char*> cases[] = {{"http://a.b/c/abc.png", "abc"},
                                                         {"http://a.b/v1.2.png", "v1.2"},
                                                         {"abc.png", "abc"},
                                                         {"http://a.b/abc", ""},
                                                         {"http://a.b/", ""},
                                                         {"", ""}};
    for (const auto& [url, name] : cases) EXPECT_EQ(GameHelper::GetFileNameFromUrl(url), name) << url;
}

TEST_F(GameArtworkTest, AnIconComesFromTheWebOnlyOnce) {
    server.Put("new.png", picture);
    const std::string url = server.Url("new.png");

    GameHelper::DisplayIcon(image, url, option);
    EXPECT_FALSE(frame.IsActiveSelf());
    // Waits for the file as well as the frame, because the second half of the test relies on the
    // cached copy being on disk.
    ASSERT_TRUE(RunUntil([&] { return frame.IsActiveSelf() && fs::exists(PictureCache::FileOf(url)); }));
    EXPECT_TRUE(image.GetSprite());

    // Clearing the sprite proves that the second call sets it again. It does so before it returns,
    // with no step of the engine, and the server has still seen one request.
    image.SetSprite({});
    GameHelper::DisplayIcon(image, url, option);
    EXPECT_TRUE(image.GetSprite());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(GameArtworkTest, APackagedIconShowsAfterAnotherGamesIconHasFailed) {
    // This URL has no file name, so no packaged picture can match, and the server has nothing
    // under it either. The image is left without a sprite and its frame hidden.
    GameHelper::DisplayIcon(image, server.Url("no/file/name/"), option);
    ASSERT_TRUE(RunUntil([] { return HttpClient::Instance().PendingCount() == 0; }));
    EXPECT_FALSE(image.GetSprite());

    // The server doesn't have this picture, so it can only come from the package. The call must
    // also undo what the failure left behind: the frame is shown again and the image is fully
    // opaque.
    GameHelper::DisplayIcon(image, server.Url("icon_home.png"), option);

    EXPECT_EQ(image.GetSprite().name, "icon_home");
    EXPECT_EQ(image.GetColor().a, 1);
    EXPECT_TRUE(frame.IsActiveSelf());
}

TEST_F(GameArtworkTest, CoversAndBannersHaveSourcesOfTheirOwn) {
    const std::string url = server.Url("wide.jpg");
    // A cached file that isn't a picture has to count as missing instead of being shown.
    temp.Write(PictureCache::FileOf(url, PictureCache::kCover), "no picture");
    EXPECT_FALSE(GameHelper::DisplayFrontPageFromCache(image, url));
    temp.Write(PictureCache::FileOf(url, PictureCache::kCover), picture);
    // The cover now in the cache must not turn up as an icon, although both are asked for by the
    // same URL.
    EXPECT_FALSE(GameHelper::DisplayIconFromCache(image, url));
    GameHelper::DisplayFrontPage(image, url);
    EXPECT_TRUE(image.GetSprite());

    AddResource("Export/SpriteAtlas/GameBannerAtlas/wide.png", picture);
    AddResource("Export/SpriteAtlas/GameBannerAtlas/UI_moreGameBanner_EG_1.png", picture);
    // An unknown banner returns false but still sets the default picture, so false does not mean
    // that the image was left alone.
    EXPECT_FALSE(GameHelper::SetBannerImageFromResources(image, server.Url("other.png"), true));
    EXPECT_EQ(image.GetSprite().name, "UI_moreGameBanner_EG_1");
    EXPECT_TRUE(GameHelper::SetBannerImageFromResources(image, url, true));
    EXPECT_EQ(image.Width(), image.GetSprite().texture.Width());
}

}  // namespace
}  // namespace brisko
