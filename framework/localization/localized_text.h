// A label's component that shows a keyed text and remembers the locale that it was shown in.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace brisko {

class AbstractLocalize : public Component {
public:
    virtual void Localize() {}
    bool NeedChangeLocalize() const;

    const std::string& GetTerm() const { return term_; }
    void SetTerm(std::string term);

protected:
    void OnEnable() override { LocalizeIfNeeded(); }
    void OnFirstFrame() override { LocalizeIfNeeded(); }

    std::string term_;
    std::string currLocalize_;

private:
    void LocalizeIfNeeded();
};

// A template may give its label the properties `term` and `materialSuffix`.
class LocalizedText : public AbstractLocalize {
public:
    void Localize() override { SetText(); }
    // Shows the term's text.
    void SetText();
    // Shows `text` without a lookup.
    void SetText(std::string_view text);
    std::string GetText() const;
    void SetColor(Color color);
    // Labels have no outline, and the font follows the locale.
    void SetEffectColor(Color) {}
    void SetFont() {}

    // Each leaves the label as it is when the locale has nothing of its own.
    void LocalizeFont();
    void LocalizeMaterial();

    // The last text given, even if there was no label to show it.
    const std::string& CachedText() const { return cachedText_; }
    Label GetTmpText() const { return GetNode(); }

private:
    void OnCreate() override;
    // The label; its absence is logged.
    Label RequireLabel(std::string_view purpose) const;

    std::string cachedText_;
};

}  // namespace brisko
