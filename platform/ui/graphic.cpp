#include "platform/ui/graphic.h"

#include "platform/qt/items.h"

namespace brisko {
namespace {

// A picture greys its own pixels. Anything else is given a grey colour, and keeps its real one here.
constexpr char kRealColor[] = "realColor";

bool IsShownInGrey(const Graphic& graphic) { return graphic.IsGrey() && !graphic.HasProperty("grey"); }

}  // namespace

Color Graphic::GetColor() const {
    return *this ? ToColor(Read(*this, IsShownInGrey(*this) ? kRealColor : "color").value<QColor>())
                 : Color();
}

void Graphic::SetColor(Color color) const {
    QColor shown = ToQt(color);
    if (IsShownInGrey(*this)) {
        Write(*this, kRealColor, shown);
        const int grey = qGray(shown.rgb());
        shown.setRgb(grey, grey, grey, shown.alpha());
    }
    Write(*this, "color", shown);
}

void Graphic::SetAlpha(float alpha) const {
    Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

void Graphic::SetGrey(bool grey) const {
    const Color color = GetColor();
    SetFlag("grey", grey);
    SetColor(color);
}

}  // namespace brisko
