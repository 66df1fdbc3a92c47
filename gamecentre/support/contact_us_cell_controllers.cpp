/*
 * Fills a chat bubble with a message's text and its time. The base class keeps the message and
 * leaves the text to ShowMessage, which each kind of bubble does in its own way.
 */
#include "gamecentre/support/contact_us_cell_controllers.h"

#include <fmt/format.h>

#include "framework/util/utils.h"
#include "framework/widgets/link_image_text.h"
#include "platform/base/text.h"
#include "platform/text/regex.h"

namespace brisko {
namespace {

// Label markup has no entities. A word joiner, which draws nothing, keeps a "<" from opening a tag.
std::string Escaped(std::string_view text) { return ReplaceAll(std::string(text), "<", "<\u2060"); }

std::string WithLinks(const std::string& text) {
    static const Regex address(R"(https?://([\w-]+\.)+[\w-]+(/[\w./?%&=-]*)?)");
    std::string linked;
    size_t done = 0;
    for (const Regex::Match& match : address.Matches(text)) {
        // The text between two addresses is copied as it stands, and done moves past each match.
        // Without a match the final append returns the whole text.
        linked.append(text, done, match.begin - done);
        linked += fmt::format("<a href={0}>{0}</a>", match.groups[0]);
        done = match.end;
    }
    return linked.append(text, done);
}

}  // namespace

void ContactUsCellController::SetData(const pb::UserComplainMessage& itemData) {
    itemData_ = itemData;
    ReloadFromData();
}

void ContactUsCellController::ReloadFromData() const {
    ShowMessage(GetNode().Find("Content/BG/Text"), itemData_.message());
    Label(GetNode().Find("TimerText"))
        .SetText(Utils::GetTimeStampDateString(static_cast<int64_t>(itemData_.created_at()),
                                               "yyyy-MM-dd HH:mm:ss"));
}

void ContactUsOtherCellController::ShowMessage(const Label& label, const std::string& message) const {
    // Escaping has to come before linking. The other way round, the link tags added here would be
    // broken along with those in the message.
    label.GetOrAddComponent<LinkImageText>().SetText(WithLinks(Escaped(message)));
}

}  // namespace brisko
