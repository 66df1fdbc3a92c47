// A piece of text (Label.qml and the controls built on it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.h"

namespace brisko {

class Label : public Graphic {
public:
    Label() = default;
    Label(const Node& node) : Graphic(Having(node, "textFormat")) {}

    // As it was given, tags included.
    std::string Text() const;
    // Safe for text from outside. Three tags are understood and all else is shown as it stands:
    //   <color=#RRGGBB>...</color>
    //   <sprite name=X>                  the packaged picture Art/Inline/X
    //   <quad name=X size=N width=W />   a blank square of side N, for the caller to put a picture on
    void SetText(std::string_view text) const;
    // No tag is understood.
    void SetPlainText(std::string_view text) const;

    int FontSize() const;
    void SetFontSize(int size) const;
    std::string FontFamily() const;
    void SetFontFamily(std::string_view family) const;

    // What the text needs: on one line, and wrapped at the present width.
    float PreferredWidth() const { return static_cast<float>(Number("implicitWidth")); }
    float PreferredHeight() const { return static_cast<float>(Number("contentHeight")); }

    // Four for each drawn UTF-16 unit that is not white space (an inline picture is one), clockwise from
    // the top left, in the node's own space.
    std::vector<Vec2> Vertices() const;
    // Where the <quad> tags left room, in their order.
    std::vector<Rect> QuadBoxes() const;
    // The names in those tags; empty for one whose size is not a number.
    std::vector<std::string> QuadNames() const;
    // A quarter of the vertices that `text` would have.
    static int GlyphCount(std::string_view text);
};

}  // namespace brisko
