// Tells the player about a failed request, in the way that the error-notice table says.
#pragma once

#include <string>

#include "proto/error_code.pb.h"
#include "protocol/messages.h"

namespace brisko::ErrorNoticeHelper {

// A code without a row shows nothing. The server's message is only logged.
void NoticeError(pb::ErrorCode code, const std::string& message);

}  // namespace brisko::ErrorNoticeHelper
