// Gives a label links, <a href=TARGET>text</a>, and inline pictures, <quad name=X size=N width=1 />.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"

namespace brisko {

// Goes on a label's node, and is safe for text from outside: a link opens only when it is http, https or
// mailto, and a picture comes only from the packaged resources.
class LinkImageText : public PointerEvents {
public:
    struct HrefInfo {
        // The link's text within the drawn text, in bytes, before the colour tags are added.
        int matchStartIdx = 0;
        int matchEndIdx = 0;
        // Its first and last vertex in Label::Vertices.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
    };

    using SpriteLoader = std::function<Sprite(const std::string& name)>;
    // Replaces Sprite::Load for every label's pictures.
    static SpriteLoader& FunLoadSprite();

    // A text set on the label itself is taken over too, but only at the end of the frame.
    void SetText(std::string text);
    const std::string& Text() const { return text_; }

    const std::vector<HrefInfo>& HrefInfos() const { return hrefInfos_; }
    // One for each line of the link, in the label's own space, without `addHeight`.
    std::vector<Rect> Boxes(const HrefInfo& link) const;

    // Gets the target. Its first listener opens it.
    Signal<const std::string&> onHrefClick;
    // A tap this far above or below a link still hits.
    float addHeight = 45;

protected:
    // The text to draw: each link is replaced by its text in colour, and noted.
    virtual std::string GetOutputText(const std::string& text);
    void UpdateQuadImage();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnEvent(EventKind kind, const EventData& data) override;
    const HrefInfo* LinkAt(Vec2 point, float reach) const;

    std::string text_;
    std::string outputText_;
    std::vector<HrefInfo> hrefInfos_;
    std::vector<Image> imagesPool_;
    // The label's size when the pictures were placed.
    Vec2 placedFor_;
};

}  // namespace brisko
