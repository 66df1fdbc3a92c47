/*
 * Sends the support chat's two requests and keeps their data for the chat to read. Fetching
 * replaces the stored conversation and then calls back; sending fills one message from the
 * caller's text, the save and the device, stores a copy and posts it. An unreadable save doesn't
 * stop a message, since that failure is caught while the message is being filled.
 */
#include "gamecentre/support/contact_us_model.h"

#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "framework/util/common_utils.h"
#include "gamecentre/rewards/error_notice_helper.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"
#include "session/native/corvane_native_bridge.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

// A player whose save can't be read needs support most of all.
void DescribePlayer(pb::UserComplainMessage& message) try {
    const auto& common = StorageManager::Instance().GetStorage<StorageCommon>();
    message.set_player_id(common.PlayerId());
    message.set_revenue_usd_cents(common.RevenueUSDCents());
    message.set_res_version(common.ResVersion());
} catch (const std::exception& failure) {
    // Fields set before the throw keep their values: if ResVersion() fails, the player id and
    // revenue still go out, with "0" for the version.
    message.set_res_version("0");
    DebugUtil::LogError("给客服发送消息 SenMyMessage 读取存档配置失败 : {0}", failure.what());
}

void DescribeDevice(pb::UserComplainMessage& message) {
    message.set_device_type(DeviceHelper::GetDeviceType());
    message.set_device_model(DeviceHelper::GetDeviceModel());
    message.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
    message.set_network_type(DeviceHelper::ToString(DeviceHelper::GetNetworkStatus()));
    message.set_native_version(std::to_string(CorvaneNativeBridge::AndroidVersionCode()));
    // The cast copies the number as it is, so DeviceHelper's platform values must match those of
    // pb::Platform.
    message.set_platform(static_cast<pb::Platform>(DeviceHelper::GetPlatform()));
}

}  // namespace

void ContactUsModel::GetMessageList(Action resultCB, Action errorCB) {
    APIManager::Instance().Send<pb::SListUserComplainMessage>(
        pb::CListUserComplainMessage(), Guard([this, resultCB](const pb::SListUserComplainMessage& answer) {
            // Stored before the callback runs, so resultCB can read MessageList(). A failed
            // request leaves the earlier list in place.
            messageList_ = answer;
            if (resultCB) resultCB();
        }),
        [errorCB](pb::ErrorCode code, const std::string& error, const pb::Message*) {
            if (errorCB) errorCB();
            ErrorNoticeHelper::NoticeError(code, error);
            DebugUtil::LogError("ContactUs get messageList failed errno = {0} errmsg = {1}", MemberName(code),
                                error);
        });
}

void ContactUsModel::SenMyMessage(const std::string& email, const std::string& message, Action resultCB,
                                  Action errorCB) {
    pb::CSendUserComplainMessage request;
    pb::UserComplainMessage& question = *request.mutable_message();
    question.set_message(message);
    question.set_message_type(pb::UserComplainMessage::COMPLAIN);
    question.set_created_at(CommonUtils::GetTimeStamp());
    question.set_email(email);
    DescribePlayer(question);
    DescribeDevice(question);
    // Copied once all fields are filled, and before the send, so resultCB finds the full message
    // in TempSendMessage(). It stays there if the send fails.
    tempSendMessage_ = question;

    APIManager::Instance().Send<pb::SSendUserComplainMessage>(
        request,
        [resultCB](const pb::Message&) {
            if (resultCB) resultCB();
        },
        [errorCB](pb::ErrorCode code, const std::string& error, const pb::Message*) {
            DebugUtil::LogError("ContactUs send message failed errno = {0} errmsg = {1}", MemberName(code),
                                error);
            if (errorCB) errorCB();
        });
}

}  // namespace brisko
