#include "platform/services/local_notifications.h"

#include "tests/support/engine_test.h"
#include "tests/support/notification_tray.h"

namespace brisko {
namespace {

using LocalNotificationsTest = EngineTest;

TEST_F(LocalNotificationsTest, AppearOnceAfterTheirDelayUnlessReplacedOrCleared) {
    const auto& shown = NotificationTray::Record();
    auto& notifications = LocalNotifications::Instance();
    notifications.Schedule({1, 1000, "Old", "a"});
    notifications.Schedule({1, 2000, "New", "b"});
    notifications.Schedule({2, 4000, "Later", "c"});
    notifications.Schedule({3, 6000, "Cleared", "d"});
    Advance(1.9);
    EXPECT_THAT(shown, testing::IsEmpty());
    Advance(1);
    EXPECT_THAT(shown, testing::ElementsAre("New: b"));

    notifications.ClearShown();
    Advance(2);
    EXPECT_THAT(shown, testing::ElementsAre("Later: c"));
    notifications.ClearAll();
    Advance(2);
    EXPECT_THAT(shown, testing::IsEmpty());
}

}  // namespace
}  // namespace brisko
