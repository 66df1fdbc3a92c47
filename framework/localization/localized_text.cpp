/*
 * Shows a term's text on a label and records the locale in which that was done. On enabling and on
 * the first frame the record is compared with the current locale, and Localize runs only when they
 * differ. Nothing here subscribes to onLocalization, so a component that stays enabled has to be
 * told of a change.
 */
#include "framework/localization/localized_text.h"

#include "framework/core/debug_util.h"
#include "framework/localization/localization_manager.h"

namespace brisko {

bool AbstractLocalize::NeedChangeLocalize() const {
    // The record starts empty and the current locale never is, so a component that has shown
    // nothing yet needs localizing.
    return currLocalize_ != LocalizationManager::Instance().GetCurrentLocale();
}

void AbstractLocalize::SetTerm(std::string term) {
    term_ = std::move(term);
    // Skips the locale check, because a new term needs showing even in the same locale.
    Localize();
}

void AbstractLocalize::LocalizeIfNeeded() {
    if (NeedChangeLocalize()) Localize();
}

void LocalizedText::OnCreate() {
    term_ = Transform(GetNode()).String("term");
    cachedText_ = GetTmpText().Text();
}

void LocalizedText::SetText() {
    // Without a term the label keeps its template's text, and nothing is recorded.
    if (term_.empty()) return;
    const std::string text = LocalizationManager::GetLocalizedString(term_);
    if (text.empty()) DebugUtil::LogError("{}: the term \"{}\" has no text", GetNode().Name(), term_);
    SetText(text);
}

void LocalizedText::SetText(std::string_view text) {
    cachedText_ = text;
    if (const Label label = RequireLabel(fmt::format("show \"{}\"", cachedText_))) {
        label.SetText(cachedText_);
        // Recorded only when a label was there, so a failed attempt is repeated at the next
        // enabling. It also keeps a text given directly from being replaced by the term's until
        // the locale changes.
        currLocalize_ = LocalizationManager::Instance().GetCurrentLocale();
    }
}

std::string LocalizedText::GetText() const { return RequireLabel("read").Text(); }

void LocalizedText::SetColor(Color color) { RequireLabel("colour").SetColor(color); }

void LocalizedText::LocalizeFont() {
    if (const auto family = LocalizationManager::Instance().GetLocaleFont())
        GetTmpText().SetFontFamily(*family);
}

void LocalizedText::LocalizeMaterial() {
    const std::string suffix = GetTmpText().String("materialSuffix");
    // The suffix "Material" counts as none.
    if (suffix.empty() || suffix == "Material") return;
    if (const auto material = LocalizationManager::Instance().GetLocaleMaterial(suffix)) {
        SetColor(material->color);
        LocalizeFont();
    } else {
        DebugUtil::LogError("{}  ######  {}", GetNode().Name(), suffix);
    }
}

Label LocalizedText::RequireLabel(std::string_view purpose) const {
    const Label label = GetTmpText();
    if (!label) DebugUtil::LogError("{} has no label to {}", GetNode().Name(), purpose);
    return label;
}

}  // namespace brisko
