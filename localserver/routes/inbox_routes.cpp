// The support chat, mail and announcements.
#include "localserver/api/route.h"
#include "proto/mail.pb.h"
#include "proto/others.pb.h"
#include "proto/user_complain.pb.h"
#include "protocol/json_view.h"

namespace brisko {
namespace {

// 30 days are 2,592,000,000 ms, more than a 32-bit int holds, hence the LL.
constexpr int64_t kAnnouncementSpanMs = 30 * 86'400'000LL;

pb::ErrorCode SendQuestion(Call& call, const pb::CSendUserComplainMessage& request,
                           pb::SSendUserComplainMessage&) {
    // The client's message is the base, but sender, type and time are overwritten, so the stored
    // ones don't depend on what the client claims or on its clock.
    pb::UserComplainMessage message = request.message();
    message.set_player_id(call.player.id);
    message.set_message_type(pb::UserComplainMessage::COMPLAIN);
    message.set_created_at(call.nowMs);
    call.player.supportChat.push_back(ToJsonView(message));
    return pb::SUCCESS;
}

// Fetching the chat counts as reading it: the unread flag that CheckChat and the login report is
// cleared here. A stored message that doesn't convert back makes value() throw.
pb::ErrorCode ListChat(Call& call, const pb::CListUserComplainMessage&,
                       pb::SListUserComplainMessage& answer) {
    for (const Json& view : call.player.supportChat)
        *answer.add_messages() = FromJsonView<pb::UserComplainMessage>(view).value();
    call.player.hasUnreadReply = false;
    return pb::SUCCESS;
}

// Reports the flag without clearing it, so the app can poll until it lists the chat.
pb::ErrorCode CheckChat(Call& call, const pb::CCheckUserComplainMessage&,
                        pb::SCheckUserComplainMessage& answer) {
    answer.set_result(call.player.hasUnreadReply);
    return pb::SUCCESS;
}

// Mails that are already claimed are listed too, with their status.
pb::ErrorCode ListMail(Call& call, const pb::CListMail&, pb::SListMail& answer) {
    for (const Json& view : call.player.mails) *answer.add_mails() = FromJsonView<pb::Mail>(view).value();
    answer.set_server_time(call.nowMs);
    return pb::SUCCESS;
}

pb::ErrorCode ClaimMail(Call& call, const pb::CClaimMail& request, pb::SClaimMail& answer) {
    for (Json& view : call.player.mails) {
        pb::Mail mail = FromJsonView<pb::Mail>(view).value();
        if (mail.mail_id() != request.mail_id()) continue;
        // Only a mail still in its initial SENT status can be claimed, so a second claim is
        // answered with an error.
        if (mail.mail_status() != pb::Mail::SENT) return pb::HOME_ALREADY_CLAIMED_ERROR;
        mail.set_mail_status(pb::Mail::CLAIMED);
        // The decoded mail is a copy. Without writing it back, the claim would be forgotten and
        // the mail could be claimed again.
        view = ToJsonView(mail);
        answer.set_mail_id(mail.mail_id());
        return pb::SUCCESS;
    }
    return pb::HOME_NO_MAIL_ERROR;
}

pb::ErrorCode ListAnnouncements(Call& call, const pb::CListAnnouncements&, pb::SListAnnouncements& answer) {
    // Rounds down to a multiple of 30 days since the epoch, so repeated calls give the same period
    // instead of one that moves with the clock. On day 100 the remainder is 10 days: the
    // announcement runs from day 90 to day 120, and then the next period starts.
    const int64_t start = call.nowMs - call.nowMs % kAnnouncementSpanMs;
    pb::Announcement& announcement = *answer.add_announcement();
    announcement.set_announcement_id("lucky-wheel");
    announcement.set_start_time(start);
    announcement.set_end_time(start + kAnnouncementSpanMs);
    announcement.set_is_all(true);
    announcement.set_msg_type(pb::Announcement::NEW_FEATURE);
    announcement.set_msg_title("The lucky wheel is here");
    announcement.set_msg_text("Spin it on the Task tab to win coins and VIP days.");
    return pb::SUCCESS;
}

}  // namespace

Routes InboxRoutes() {
    return {
        {"POST", "/api/user_complain", SendQuestion},   {"GET", "/api/user_complain", ListChat},
        {"GET", "/api/user_complain/check", CheckChat}, {"GET", "/api/mail", ListMail},
        {"POST", "/api/mail/claim", ClaimMail},         {"GET", "/announcement", ListAnnouncements},
    };
}

}  // namespace brisko
