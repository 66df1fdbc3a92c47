/*
 * Tracks a play session by a start time and the time of the last tick, both kept in the
 * preferences so that a session can go on after a restart. BIManager loads them through Init and
 * then ticks at intervals. A tick that finds the session over reports it and starts the next.
 */
#include "analytics/events/session_state.h"

#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "platform/base/json.h"
#include "platform/storage/preferences.h"

namespace brisko {
namespace {

constexpr std::string_view kKey = "session_state";
constexpr uint64_t kLongestGapMs = 30 * 60 * 1000;
constexpr uint64_t kLongestSessionMs = 6 * 60 * 60 * 1000;

}  // namespace

void SessionState::Init() {
    // Has to come before the tick, which would otherwise judge the session by times that were not
    // loaded.
    Load();
    Tick();
}

void SessionState::Load() {
    if (!Prefs().HasKey(kKey)) return;
    if (const auto stored = ParseJsonAs<SessionState>(Prefs().GetString(kKey))) {
        *this = *stored;
    } else {
        DebugUtil::LogError("The stored session record can't be read");
    }
}

void SessionState::Save() const { Prefs().SetString(kKey, JsonText(WriteJson(*this))); }

void SessionState::Tick() {
    const uint64_t now = DeviceHelper::CurrentTimeMillis();
    // Unsigned on purpose: a clock that was set back also counts as a gap.
    if (now - lastTickTime > kLongestGapMs || lastTickTime - sessionStartTime > kLongestSessionMs) {
        pb::BiEventCommon::SessionEvent closed;
        closed.set_session_start_time(sessionStartTime);
        // Ends at the last tick, so time away is not counted. With a start at 9:00, a last tick at
        // 9:40 and now 10:30, the report says 9:00 to 9:40 and the next session starts at 10:30.
        closed.set_session_end_time(lastTickTime);
        BIManager::Instance().SendCommonEvent(closed);
        sessionStartTime = now;
    }
    lastTickTime = now;
    // Saved at each tick, because a run that is killed gets no chance to save at its end.
    Save();
}

}  // namespace brisko
