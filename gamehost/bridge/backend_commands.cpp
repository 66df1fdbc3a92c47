// The bridge's commands that the backend answers: coins, announcements, mail and support.
#include "framework/core/debug_util.h"
#include "framework/events/notify_manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/ports.h"
#include "proto/mail.pb.h"
#include "proto/others.pb.h"
#include "proto/user_complain.pb.h"
#include "protocol/json_view.h"
#include "session/api/api_manager.h"

namespace brisko::CorvaneBridge {
namespace {

// The error callbacks: one answers false, and the other leaves the page without a reply.
auto ReplyFalse(const BridgeMessage& message) {
    // The closure holds its own copy of the message, as the failure may come after the command has
    // returned. The generic parameter pack accepts whatever arguments the error callback is given.
    return [message](auto&&...) { ReplyResult(message, false); };
}
// Keeps just the path, since there is no reply to address and the log line needs nothing else.
auto LogOnly(const BridgeMessage& message) {
    return [path = message.Path](pb::ErrorCode, const std::string& error, const auto*) {
        DebugUtil::LogError("[CorvaneBridge] {} failed: {}", path, error);
    };
}

// An empty list gets a warning in the log but no reply, so a page that asks for mail or
// announcements cannot count on an answer.
void ReplyUnlessEmpty(const BridgeMessage& message, const char* key, const auto& list) {
    if (list.empty())
        DebugUtil::LogWarning("[CorvaneBridge] {} found nothing", message.Path);
    else
        Reply(message, {{key, ToJsonViews(list)}});
}

// The balance is sent as text, because a 64-bit count above 2^53 would lose digits in a reader
// that holds numbers as doubles. Without a wallet it reads "0".
void ReplyWithBalance(const BridgeMessage& message, bool result) {
    const auto* wallet = Port<IWallet>::Get();
    Reply(message,
          {{"result", result}, {"briskocoin", std::to_string(wallet ? wallet->DiamondInWallet() : 0)}});
}

}  // namespace

void getBagData(const BridgeMessage& message) {
    auto* wallet = Port<IWallet>::Get();
    // Replies at once with the balance at hand. If the wallet is not synched, the result is false
    // and a sync is requested afterwards; this command sends no second reply when it is done.
    ReplyWithBalance(message, wallet && wallet->Synched());
    if (wallet && !wallet->Synched()) wallet->RequestSynchBag();
}

void costBriskoCoin(const BridgeMessage& message) {
    const auto count = ParseNumber<int32_t>(message.Arg("briskocoin").value_or(""));
    // Has to come before the cast, which would turn -1 into 4294967295. A missing or unreadable
    // count ends here too, without a reply.
    if (!count || *count < 0) return;
    pb::CUseBriskoCoin request;
    request.set_count(static_cast<uint32_t>(*count));
    APIManager::Instance().Send<pb::SUseBriskoCoin>(
        request,
        [message](const pb::SUseBriskoCoin& answer) {
            // Without a bag the answer tells nothing of the balances; protobuf's empty one would read as
            // zero.
            if (auto* wallet = Port<IWallet>::Get())
                wallet->OnSpentInGame(answer.has_bag() ? &answer.bag() : nullptr, message.Scheme);
            // Comes after the wallet has been given the answer's bag, since the reply reads the
            // balance from the wallet and would otherwise tell the one from before the spend.
            ReplyWithBalance(message, true);
            FireNotify(NotifyTypes::GameCostBriskocoin, message.Scheme);
        },
        [message](auto&&...) { ReplyWithBalance(message, false); });
}

void pullAnnouncement(const BridgeMessage& message) {
    APIManager::Instance().Send<pb::SListAnnouncements>(
        pb::CListAnnouncements(),
        [message](const auto& answer) {
            ReplyUnlessEmpty(message, "announcementList", answer.announcement());
        },
        LogOnly(message));
}

void pullMail(const BridgeMessage& message) {
    APIManager::Instance().Send<pb::SListMail>(
        pb::CListMail(),
        [message](const auto& answer) { ReplyUnlessEmpty(message, "mailList", answer.mails()); },
        LogOnly(message));
}

void claimMail(const BridgeMessage& message) {
    const auto id = message.Arg("mailId");
    // Without an id nothing is sent and the page gets no reply.
    if (!id) return;
    pb::CClaimMail request;
    request.set_mail_id(*id);
    APIManager::Instance().Send<pb::SClaimMail>(
        request,
        [message](const auto& answer) {
            // The id comes from the backend's answer and not from the page's request.
            Reply(message, {{"result", true}, {"mailId", answer.mail_id()}});
        },
        ReplyFalse(message));
}

void pullComplainMsg(const BridgeMessage& message) {
    APIManager::Instance().Send<pb::SListUserComplainMessage>(
        pb::CListUserComplainMessage(),
        [message](const auto& answer) {
            // Having no messages counts as success here: the page gets true without a "mailList"
            // key, unlike pullMail, which stays silent on an empty list.
            if (answer.messages().empty())
                ReplyResult(message, true);
            else
                Reply(message, {{"result", true}, {"mailList", ToJsonViews(answer.messages())}});
        },
        ReplyFalse(message));
}

void sendComplainMsg(const BridgeMessage& message) {
    const auto text = message.Arg("msg");
    // A missing text is ignored without a reply, whereas text that is there but does not fit is
    // answered with false below.
    if (!text) return;
    const auto view = ParseJson(*text);
    // Has a value only if the text is a JSON object that also converts to the request; either
    // failure gives nullopt, and nothing is sent.
    const auto request =
        view && view->is_object() ? FromJsonView<pb::CSendUserComplainMessage>(*view) : std::nullopt;
    if (!request) return ReplyResult(message, false);
    APIManager::Instance().Send<pb::SSendUserComplainMessage>(
        *request, [message](const auto&) { ReplyResult(message, true); }, ReplyFalse(message));
}

}  // namespace brisko::CorvaneBridge
