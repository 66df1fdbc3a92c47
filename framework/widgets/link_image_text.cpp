/*
 * Turns marked-up text into what a label draws, remembers where the links are in it, and lays
 * images over the places of its pictures. SetText runs GetOutputText, hands the result to the
 * label and then lets UpdateQuadImage ask the label where the pictures go. A click is tested
 * against boxes worked out from the label's current vertices, using the vertex range noted for
 * each link, so those ranges have to agree with the drawn text.
 */
#include "framework/widgets/link_image_text.h"

#include "framework/core/debug_util.h"
#include "platform/engine/engine.h"
#include "platform/system/desktop.h"
#include "platform/text/regex.h"
#include "platform/text/unicode.h"

namespace brisko {
namespace {

constexpr int kVerticesPerGlyph = 4;

struct Shared {
    // The (?s) lets a link's text run over several lines, and the lazy group ends it at the first
    // closing tag, so two links in one text stay apart.
    Regex hrefRegex{R"((?s)<a href=([^>\n\s]+)>(.*?)</a>)"};
    LinkImageText::SpriteLoader loadSprite;
};

Sprite LoadPicture(const std::string& name) {
    const auto& loader = LinkImageText::FunLoadSprite();
    return loader ? loader(name) : Sprite::Load(name);
}

}  // namespace

LinkImageText::SpriteLoader& LinkImageText::FunLoadSprite() {
    return Engine::Current().Slot<Shared>().loadSprite;
}

void LinkImageText::OnCreate() {
    PointerEvents::OnCreate();
    onHrefClick.Add([](const std::string& target) {
        DebugUtil::LogError("点击了 {}", target);
        OpenUrl(target);
    });
    SetText(Label(GetNode()).Text());
}

void LinkImageText::SetText(std::string text) {
    const Label label = GetNode();
    text_ = std::move(text);
    label.SetText(GetOutputText(unicode::ToValidUtf8(text_)));
    // Read back from the label, so that OnLateFrame compares like with like even if the label
    // alters what it is given; otherwise it would set the text again on every frame.
    outputText_ = label.Text();
    UpdateQuadImage();
}

void LinkImageText::OnLateFrame() {
    const Label label = GetNode();
    if (std::string shown = label.Text(); shown != outputText_) {
        SetText(std::move(shown));
    } else if (label.Size() != placedFor_) {
        UpdateQuadImage();
    }
}

std::string LinkImageText::GetOutputText(const std::string& text) {
    hrefInfos_.clear();
    std::string output;
    size_t done = 0;
    int bytes = 0;
    int vertices = 0;
    const auto append = [&](std::string_view piece) {
        output += piece;
        bytes += static_cast<int>(piece.size());
        vertices += Label::GlyphCount(piece) * kVerticesPerGlyph;
    };

    for (const Regex::Match& match : Engine::Current().Slot<Shared>().hrefRegex.Matches(text)) {
        append(std::string_view(text).substr(done, match.begin - done));
        done = match.end;
        HrefInfo link{.matchStartIdx = bytes, .startIndex = vertices, .name = match.groups[1]};
        // The colour tags bypass append, so they count neither as bytes nor as vertices. With one
        // glyph per letter, ab<a href=u>cd</a> gives bytes 2 to 4 and vertices 8 to 15.
        output += "<color=#3ca74b>";
        append(match.groups[2]);
        output += "</color>";
        link.matchEndIdx = bytes;
        link.endIndex = vertices - 1;
        hrefInfos_.push_back(std::move(link));
    }
    // The rest needs no counting, since no link follows it.
    return output.append(text, done);
}

void LinkImageText::UpdateQuadImage() {
    const Label label = GetNode();
    // Noted before the early return, or a label without pictures would come back here from
    // OnLateFrame on every frame.
    placedFor_ = label.Size();
    std::erase_if(imagesPool_, [](const Image& image) { return !image; });
    for (const Image& image : imagesPool_) image.SetActive(false);

    const std::vector<std::string> names = label.QuadNames();
    if (names.empty()) return;
    const std::vector<Rect> boxes = label.QuadBoxes();
    for (size_t index = 0; index < std::min(names.size(), boxes.size()); ++index) {
        // Comes before the check for an empty name, so that the pool keeps one image per index. If
        // the first of two names were skipped without adding one, the second would read past the
        // end of the pool.
        if (index == imagesPool_.size()) imagesPool_.push_back(Image::Create("Image", label));
        if (names[index].empty()) continue;
        const Image& image = imagesPool_[index];
        const Rect& box = boxes[index];
        image.SetSprite(LoadPicture(names[index]));
        image.SetLayer(label.Layer());
        image.SetSize({box.width, box.height});
        image.SetLocalPosition({box.Center().x, box.Center().y});
        image.SetActive(true);
    }
}

std::vector<Rect> LinkImageText::Boxes(const HrefInfo& link) const {
    const std::vector<Vec2> vertices = Label(GetNode()).Vertices();
    // Adding 1 before the cast matters for a link with empty text at the very start, whose
    // endIndex is -1. The cap covers a label that has fewer vertices than were counted.
    const size_t end = std::min(static_cast<size_t>(link.endIndex + 1), vertices.size());
    std::vector<Rect> boxes;
    for (auto at = static_cast<size_t>(link.startIndex); at < end; at += kVerticesPerGlyph) {
        const Vec2 topLeft = vertices[at];
        const Vec2 bottomRight = vertices[at + 2];
        if (boxes.empty() || boxes.back().y != bottomRight.y) {
            boxes.push_back({topLeft.x, bottomRight.y, 0, topLeft.y - bottomRight.y});
        }
        // Right-to-left text grows the box at its left end.
        Rect& line = boxes.back();
        // A box from 10 to 30 and a glyph from 30 to 42 give a box from 10 to 42.
        const auto [left, right] = std::minmax({line.x, line.x + line.width, topLeft.x, bottomRight.x});
        line.x = left;
        line.width = right - left;
    }
    return boxes;
}

const LinkImageText::HrefInfo* LinkImageText::LinkAt(Vec2 point, float reach) const {
    for (const HrefInfo& link : hrefInfos_) {
        for (const Rect& box : Boxes(link)) {
            if (Rect{box.x, box.y - reach, box.width, box.height + 2 * reach}.Contains(point)) return &link;
        }
    }
    return nullptr;
}

void LinkImageText::OnEvent(EventKind kind, const EventData& data) {
    PointerEvents::OnEvent(kind, data);
    if (kind != EventKind::Click) return;
    const Vec2 point = Transform(GetNode()).WorldToLocal(data.pressPosition);
    // The link under the finger comes first, or one on the line above would take its tap.
    const HrefInfo* link = LinkAt(point, 0);
    if (!link) link = LinkAt(point, addHeight);
    // Passes a copy of the name, because a listener may call SetText, which clears hrefInfos_
    // while the signal is still running.
    if (link) onHrefClick(std::string(link->name));
}

}  // namespace brisko
