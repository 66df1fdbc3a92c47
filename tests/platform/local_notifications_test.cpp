/*
 * Tests local notifications twice: against a recording tray, where the engine clock decides what
 * has appeared, and against a notification service on a private D-Bus session. The second fixture
 * starts that service as a child process, points the environment at its bus, and reads back the
 * calls it received.
 */
#include "platform/services/local_notifications.h"

#include <cstdlib>

#include "tests/support/engine_test.h"
#include "tests/support/notification_tray.h"
#include "tests/support/tool_process.h"

namespace brisko {
namespace {

using LocalNotificationsTest = EngineTest;

TEST_F(LocalNotificationsTest, AppearOnceAfterTheirDelayUnlessReplacedOrCleared) {
    const auto& shown = NotificationTray::Record();
    auto& notifications = LocalNotifications::Instance();
    // The same id replaces the earlier entry, so nothing appears at one second. The second value
    // is the delay in milliseconds.
    notifications.Schedule({1, 1000, "Old", "a"});
    notifications.Schedule({1, 2000, "New", "b"});
    notifications.Schedule({2, 4000, "Later", "c"});
    notifications.Schedule({3, 6000, "Cleared", "d"});
    Advance(1.9);
    EXPECT_THAT(shown, testing::IsEmpty());
    Advance(1);
    EXPECT_THAT(shown, testing::ElementsAre("New: b"));

    // Takes away what is on show but keeps what is still waiting, so "Later" appears at 4 seconds,
    // within the 4.9 reached next.
    notifications.ClearShown();
    Advance(2);
    EXPECT_THAT(shown, testing::ElementsAre("Later: c"));
    // Drops the waiting entry too: the clock goes on to 6.9, past its 6 seconds.
    notifications.ClearAll();
    Advance(2);
    EXPECT_THAT(shown, testing::IsEmpty());
}

// The desktop's own notification service, on a bus of its own.
class DesktopNotificationsTest : public EngineTest {
protected:
    // Members are set up before this body, so the old address is saved and the service is running
    // when the variable changes.
    DesktopNotificationsTest() {
        setenv("DBUS_SESSION_BUS_ADDRESS", service.Reports("address").at(0).get<std::string>().c_str(), 1);
    }
    ~DesktopNotificationsTest() override { setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1); }

    // Waits for that many calls of the service's method.
    std::vector<Json> Calls(const std::string& method, size_t count) {
        // Reports add up over the test, so the count covers calls made earlier too.
        EXPECT_TRUE(RunUntil([&] { return service.Reports(method).size() >= count; })) << method;
        return service.Reports(method);
    }

    const std::string saved = getenv("DBUS_SESSION_BUS_ADDRESS") ? getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    ToolProcess service{
        {"dbus-run-session", "--", "/usr/bin/python3", ToolProcess::Tool("notification_service.py")},
        "the notification service did not start; ./test.sh installs its packages"};
};

TEST_F(DesktopNotificationsTest, ShowAGamesTextAsItIsAndGoWhenCleared) {
    auto& notifications = LocalNotifications::Instance();
    notifications.Schedule({.id = 1, .title = "Brisko <3", .message = "<b>Come back</b> & play"});
    const Json shown = Calls("Notify", 1).at(0);
    EXPECT_EQ(shown["title"], "Brisko <3") << "a title is never markup";
    // The body is escaped because the service may read it as markup.
    EXPECT_EQ(shown["body"], "&lt;b&gt;Come back&lt;/b&gt; &amp; play");
    EXPECT_EQ(shown["hints"], Json::parse(R"({"suppress-sound":false})"));

    // Cleared before the service has answered, or after: either way it goes.
    notifications.ClearShown();
    // The id to close is the one the service gave when it showed the notification.
    EXPECT_EQ(Calls("CloseNotification", 1), std::vector<Json>{shown["id"]});
}

}  // namespace
}  // namespace brisko
