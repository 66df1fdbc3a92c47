/*
 * Loads pictures from the web, from disk and from atlases, and checks what ends up on an Image and
 * in the picture cache. A local HTTP server answers by path, so good, missing, misleading and
 * broken replies can be had at will. Loads finish in later frames, so the tests start one and run
 * frames until the expected state appears or no request is pending. The plain HTTP client, the
 * background task and the blocking text loader are tested on the same fixture.
 */
#include "framework/images/async_task.h"
#include "framework/images/atlas_manager.h"
#include "framework/images/image_loader.h"
#include "framework/images/picture_cache.h"
#include "framework/util/utils.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/thread_pool.h"
#include "platform/net/http_client.h"
#include "platform/net/http_listener.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

// Two red pixels.
std::string Png() {
    return *crypto::Base64Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4z8AARAAI/gH/xp559wAAAABJRU5ErkJggg==");
}

class ImagesTest : public WindowTest {
protected:
    // Paths that are not listed end in 404. "/portal" answers successfully with a page instead of
    // a picture, and "/cut" breaks off after 10 bytes of the picture.
    static HttpReply Answer(const HttpIncoming& request) {
        if (request.path == "/picture") return {.body = Png()};
        if (request.path == "/portal") return {.body = "<html>Please sign in</html>"};
        if (request.path == "/echo")
            return {.status = 201, .body = request.headers.Find("x-mark").value_or("") + ' ' + request.body};
        if (request.path == "/cut")
            return {.body = Png(), .interruption = HttpReply::Interruption{.afterBodyBytes = 10}};
        return {.status = request.path == "/unchanged" ? 304 : 404};
    }

    std::string UrlOf(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", server.Port(), path);
    }
    // ASSERT_TRUE leaves just this helper when it fails; the calling test records the failure and
    // goes on.
    void FinishRequests() {
        ASSERT_TRUE(RunUntil([] { return HttpClient::Instance().PendingCount() == 0; }));
    }
    bool IsTransparent() const { return image.GetColor().a == 0 && !image.GetSprite(); }

    // Port 0 lets the system pick a free port, which is why UrlOf asks the server for the number.
    HttpListener server{0, Answer};
    Image image = Image::Create("Image", {});
    ImageLoader& loader = ImageLoader::GetInstance();
};

TEST_F(ImagesTest, CacheFilesAreNamedByTheUrlsHash) {
    EXPECT_EQ(PictureCache::FileOf("abc"), dataFolder / "Cache/1099313834.png");
    EXPECT_EQ(PictureCache::UrlHash(""), 371857150);
    // The hash stops at the first zero byte, so "abc\0d" gives the same number, and thus the same
    // cache file, as "abc".
    EXPECT_EQ(PictureCache::UrlHash(std::string("abc\0d", 5)), 1099313834);
}

TEST_F(ImagesTest, AWebPictureIsShownAndCached) {
    const Node shadow = Node::Create("Shadow");
    shadow.SetActive(false);
    loader.Display(image, UrlOf("/picture"), {.shadownObj = shadow});
    // Waiting for the cache file covers the download too; by then the picture must be on screen
    // and the shadow node switched on.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(PictureCache::FileOf(UrlOf("/picture"))); }));
    EXPECT_EQ(ReadFile(PictureCache::FileOf(UrlOf("/picture"))), Png());
    EXPECT_TRUE(shadow.IsActiveSelf());
    EXPECT_EQ(robot.ColorAt(image.WorldRect().Center()).Rgb(), 0xFF0000u);
}

TEST_F(ImagesTest, WhatIsNoPictureIsNeitherShownNorCached) {
    for (const std::string& uri :
         {UrlOf("/missing"), UrlOf("/portal"), UrlOf("/cut"), std::string("ftp://127.0.0.1/a"), std::string(),
          (temp / "missing").string(), temp.Write("text", "text").string()}) {
        // Every round starts opaque and with a picture, so the transparency awaited below can only
        // come from this round's failed load.
        image.SetAlpha(1);
        loader.DisplayFromBytes(Png(), image);
        loader.Display(image, uri);
        EXPECT_TRUE(RunUntil([&] { return IsTransparent(); })) << uri;
    }
    // The pool is stopped before looking, so that no worker can create the cache folder after the
    // check.
    engine->Pool().Shutdown();
    EXPECT_FALSE(fs::exists(PictureCache::Folder()));
}

TEST_F(ImagesTest, FilesLoadByPathOrUrlInALaterFrame) {
    // The space in the name makes the file URL differ from the plain path by more than its prefix,
    // so the loader has to undo the escaping.
    const fs::path file = temp.Write("a picture.png", Png());
    for (const std::string& uri : {file.string(), ToFileUrl(file)}) {
        // Without clearing the sprite, the second round would pass on the picture left by the
        // first.
        image.SetSprite({});
        loader.Display(image, uri);
        EXPECT_FALSE(image.GetSprite());
        EXPECT_TRUE(RunUntil([&] { return image.GetSprite().texture.Width() == 2; })) << uri;
    }
}

TEST_F(ImagesTest, ALateLoadTouchesNeitherARecycledNorADestroyedImage) {
    const Sprite coin = Sprite::Load("Art/coin");
    const Image doomed = Image::Create("Doomed", {});
    loader.Display(doomed, UrlOf("/picture"));
    doomed.DestroyNow();
    loader.Display(image, UrlOf("/picture"));
    // The newer Display must win: when the reply to the earlier request arrives, it may not
    // replace the coin.
    loader.Display(image, coin);
    FinishRequests();
    EXPECT_EQ(image.GetSprite(), coin);
}

TEST_F(ImagesTest, ATaskThatThrowsStillCompletes) {
    std::optional<bool> hadResult;
    // The exception is not passed on. OnPostExecute still runs, with an empty std::any, and the
    // task then removes its component from the host node.
    const Node host = AsyncTask::GetInstance()
                          .SetDoInBackground([]() -> std::any { throw std::runtime_error("gone"); })
                          .SetOnPostExecute([&](const std::any& result) { hadResult = result.has_value(); })
                          .Excute()
                          .GetNode();
    ASSERT_TRUE(RunUntil([&] { return hadResult.has_value(); }));
    EXPECT_EQ(hadResult, false);
    EXPECT_TRUE(host.Components().empty());
}

TEST_F(ImagesTest, HttpReportsBodyStatusAndSuccess) {
    std::vector<std::string> answers;
    const auto record = [&](const std::string& body, int status, bool isSuccess) {
        answers.push_back(fmt::format("{} {} {}", status, isSuccess, body));
    };
    DefaultHttpImpl http;
    http.AddHead("x-mark", "m");
    // A header name can be added once; the repeat throws, and "m" is still the value sent below.
    EXPECT_THROW(http.AddHead("x-mark", "n"), std::invalid_argument);
    http.Post(UrlOf("/echo"), {{"a", "1 &2"}}, record);
    for (const char* path : {"/unchanged", "/missing", "/cut"}) http.Get(UrlOf(path), record);
    // The callbacks write to the local answers, so they must all have run before the test ends.
    // Replies may come in any order. 304 counts as success, and a broken transfer reports status
    // -1 with no body.
    FinishRequests();
    EXPECT_THAT(answers, testing::UnorderedElementsAre("201 true m a=1%20%262", "304 true ", "404 false ",
                                                       "-1 false "));
}

TEST_F(ImagesTest, WebLoadTextNeedsNoFrames) {
    // No frame is run here, so the call has to wait for the reply by itself. A failed load gives
    // an empty text.
    EXPECT_EQ(Utils::WebLoadText(UrlOf("/portal")), "<html>Please sign in</html>");
    EXPECT_EQ(Utils::WebLoadText(ToFileUrl(temp.Write("note", "local"))), "local");
    EXPECT_EQ(Utils::WebLoadText(UrlOf("/missing")), "");
}

TEST_F(ImagesTest, AMissingAtlasIsRememberedUntilTheCacheIsCleared) {
    EXPECT_FALSE(AtlasManager::GetSprite("Late", "dot"));
    // The picture exists from here on, but the earlier miss was cached, so the next lookup still
    // fails until ClearCache.
    AddResource("Export/SpriteAtlas/Late/dot.png", Png());
    EXPECT_FALSE(AtlasManager::GetSprite("Late", "dot"));
    AtlasManager::ClearCache();
    EXPECT_EQ(AtlasManager::GetSprite("Late", "dot").name, "dot");
    EXPECT_FALSE(AtlasManager::GetSprite("Late", "other"));
}

}  // namespace
}  // namespace brisko
