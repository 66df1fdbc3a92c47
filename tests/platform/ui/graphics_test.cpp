/*
 * Checks pictures, labels, meshes and textures by what ends up on the screen, mostly by reading
 * single pixels. The fixture shows one picture and one label on a white background, so white at a
 * point means that nothing was drawn there. Other tests count a label's vertices or look at
 * texture sizes to see what was drawn or kept in memory.
 */
#include "platform/engine/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/views.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class GraphicsTest : public WindowTest {
protected:
    GraphicsTest() {
        // The upper half is red and the lower half blue, so a pixel's colour tells which part of
        // the picture it shows.
        AddResource("Atlas/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
            <rect width="10" height="5" fill="#FF0000"/><rect y="5" width="10" height="5" fill="#0000FF"/></svg>)");
    }

    // Local positions start at the node's centre with y up. The picture is 200 by 200, so its
    // corners are at 100 either way.
    uint32_t RgbAt(const Transform& node, Vec2 local) {
        return robot.ColorAt(node.LocalToWorld(local)).Rgb();
    }

    const Node view = Show(R"(Rectangle {
        anchors.fill: parent
        Picture { objectName: "Picture"; x: 100; y: 100; width: 200; height: 200 }
        Paragraph { objectName: "Label"; y: 400; width: 300; size: 40 }
    })");
    const Image image = view.Find("Picture");
    const Label label = view.Find("Label");
};

TEST_F(GraphicsTest, APictureIsRoundedGreyedAndFaded) {
    image.SetSprite(SpriteAtlas::Load("Atlas").GetSprite("flag"));
    EXPECT_EQ(RgbAt(image, {-95, 95}), kRed);
    image.SetNumber("radius", 60);
    // This point is 5 from both edges. The corner's arc has its centre at (-40, 40), about 78 away
    // and so beyond the radius of 60, and the background shows.
    EXPECT_EQ(RgbAt(image, {-95, 95}), kWhite);
    EXPECT_EQ(RgbAt(image, {0, -50}), kBlue);

    image.SetGrey(true);
    EXPECT_EQ(RgbAt(image, {0, 50}), 0x575757);
    image.SetGrey(false);
    EXPECT_EQ(RgbAt(image, {0, 50}), kRed);
    image.SetAlpha(0);
    EXPECT_EQ(RgbAt(image, {0, 50}), kWhite);
}

TEST_F(GraphicsTest, AGreyedLabelGetsItsColourBack) {
    label.SetGrey(true);
    // The colour is set while the label is grey: it shows as grey at first but must be remembered
    // for when the grey is switched off.
    label.SetColor(Color::FromRgb(kRed));
    EXPECT_EQ(label.String("color"), "#575757");
    label.SetGrey(false);
    EXPECT_EQ(label.String("color"), "#ff0000");
}

TEST_F(GraphicsTest, AMeshShowsItsPartOfTheSpriteAndSkipsBadTriangles) {
    image.SetSprite(Sprite::Load("Atlas/flag"));
    image.SetMeshBuilder([] {
        // The first triangle covers the lower left half of the picture, where x + y is at most 0.
        // The second names vertex 7 of only three and has to be skipped without harm to the first.
        return Mesh{{{{-100, -100}, {}, {0, 0}}, {{-100, 100}, {}, {0, 1}}, {{100, -100}, {}, {1, 0}}},
                    {{0, 1, 2}, {0, 1, 7}}};
    });
    EXPECT_EQ(RgbAt(image, {-80, 40}), kRed);
    EXPECT_EQ(RgbAt(image, {0, -50}), kBlue);
    // 50 + 50 is above 0, so this point lies outside the triangle.
    EXPECT_EQ(RgbAt(image, {50, 50}), kWhite);
}

TEST_F(GraphicsTest, OutsideBytesDecodeOnlyAsPngOrJpegAndNamesStayInTheirAtlas) {
    const std::string png = ReadFile(Screenshot("graphics")).value();
    EXPECT_GE(Texture::Decode(png).Height(), 1280);
    // No bytes, a PNG cut off after 30 bytes, and an SVG, which loads as a resource but isn't
    // accepted by Decode.
    for (const std::string& bytes :
         {std::string(), png.substr(0, 30), Resources::Read("Atlas/flag.svg").value()}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
    EXPECT_FALSE(SpriteAtlas::Load("NoSuchAtlas"));
    // The flag exists, but outside the "Art" atlas, so the path must not lead to it.
    EXPECT_FALSE(SpriteAtlas::Load("Art").GetSprite("../Atlas/flag"));
    EXPECT_FALSE(SpriteAtlas::Load("Art").GetSprite("Line/back"));
}

TEST_F(GraphicsTest, ALabelDrawsOnlyItsOwnTagsAsMarkup) {
    // The numbers count what is drawn, without spaces: a recognised tag adds nothing, a sprite
    // adds one, and a tag that isn't recognised is drawn letter by letter. "&amp;<b>" therefore
    // gives 5 + 3 = 8.
    const std::pair<std::string, size_t> drawnCharacters[] = {
        {"a <color=#FF0000>b</color> <sprite name=TMP_SpinCoin>", 3},
        {"</color><color=#FF000080>a", 1},
        {"<sprite name=Missing>", 1},
        // A picture that was fetched would draw as one character, and its failure would be a warning.
        {"<img src=x.png>", 14},
        {"<color=#FF0000><img src=x.png></color>", 14},
        {"<color=#FF0000>&amp;<b>", 8},
        {"<sprite name=../coin>", 20},
        {"<color=#FF0000'>", 16},
    };
    for (const auto& [text, count] : drawnCharacters) {
        label.SetText(text);
        Settle();
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.Vertices().size(), 4 * count) << text;
    }
}

TEST_F(GraphicsTest, ALabelTellsWhereItsCharactersAreDrawn) {
    label.SetText("first line of text <quad name=a size=60 width=1 /> <color=#FF0000>█</color>");
    const auto vertices = label.Vertices();
    // A character has four vertices, so these are two opposite corners of the last one, the block,
    // and their middle is its centre.
    const Vec2 block = Lerp(vertices.end()[-4], vertices.end()[-2], 0.5);
    EXPECT_LT(block.y, vertices[3].y) << "it has wrapped";
    EXPECT_EQ(RgbAt(label, block), kRed);
    ASSERT_EQ(label.QuadBoxes().size(), 1u);
    // The tag's width is a multiple of its size: 60 * 1 = 60.
    EXPECT_EQ(label.QuadBoxes()[0].width, 60);

    const float tall = label.PreferredHeight();
    label.SetFontSize(12);
    EXPECT_LT(label.PreferredHeight(), tall);
}

TEST_F(GraphicsTest, UnloadingKeepsWhatIsInUse) {
    image.SetSprite(Sprite::Load("Atlas/flag"));
    const auto svg = [](int side) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}"/>)", side);
    };
    AddResource("Atlas/idle.svg", svg(10));
    EXPECT_EQ(Texture::Load("Atlas/idle").Width(), 10);
    // Both files now hold a picture of side 20, so a width of 10 later means the old texture was
    // kept, and 20 that it was read again.
    for (const char* file : {"Atlas/flag.svg", "Atlas/idle.svg"}) AddResource(file, svg(20));

    Views::UnloadUnusedResources();
    Step();
    EXPECT_EQ(Texture::Load("Atlas/idle").Width(), 20);
    // The image still shows the flag, so its texture must survive the unloading.
    EXPECT_EQ(Texture::Load("Atlas/flag").Width(), 10);
    EXPECT_EQ(RgbAt(image, {0, 50}), kRed);
}

}  // namespace
}  // namespace brisko
