// A logged-in player, the window and the web-view host, with ways to act as the game's page.
#pragma once

#include "analytics/events/bi_manager.h"
#include "framework/events/notify_manager.h"
#include "gamehost/fileserver/local_http_server.h"
#include "gamehost/ports.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/web/web_view.h"
#include "proto/bi.pb.h"
#include "tests/support/session_test.h"
#include "tests/support/ui_test.h"

namespace brisko {

class GamePageTest : public UiTest, public virtual SessionTest {
protected:
    using Texts = std::vector<std::string>;

    void StartHost() {
        ASSERT_TRUE(LogIn());
        Port<IHubPage>::Plug<Hub>(hubVisits);
        NotifyManager::Instance().Register(notifications_);
        Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
    }
    void StartFileServer() { canvas.AddComponent<LocalHttpServer>(); }

    static H5Manager& Host() { return *Hybird::H5(); }

    // By default, frames last `frameSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, std::optional<double> seconds = {}) {
        return EngineTest::RunUntil(done, seconds.value_or(frameSeconds));
    }

    // How often that notification was fired; with that scheme as its body, when one is given.
    int Fired(NotifyTypes type, std::string_view scheme = {}) const {
        return static_cast<int>(std::ranges::count_if(notifications_.all, [&](const Notify& notify) {
            return notify.type == type && (scheme.empty() || notify.BodyOr<std::string>() == scheme);
        }));
    }

    // Runs `start`, and waits for the page that it launches to report its lobby.
    [[nodiscard]] bool Lands(const Action& start) {
        const int before = Fired(NotifyTypes::LandLobby);
        start();
        return RunUntil([&] { return Fired(NotifyTypes::LandLobby) > before; });
    }

    // The value of `expression` in the page, as text.
    std::string Js(const std::string& expression) {
        const auto result = std::make_shared<std::optional<WebView::ScriptResult>>();
        Host().GetWebView()->Evaluate(expression, [result](const auto& given) { *result = given; });
        EXPECT_TRUE(RunUntil([&] { return result->has_value(); })) << expression;
        const auto [code, data] = result->value_or(WebView::ScriptResult{});
        EXPECT_EQ(code, WebView::ScriptResult::kSuccess) << expression << ": " << data;
        return data;
    }
    [[nodiscard]] bool RunUntilJs(const std::string& condition) {
        return RunUntil([&] { return Js(condition) == "true" || HasFailure(); });
    }

    // The rest is for the Bridge Console. This types "command?key=value" into it and does not wait.
    static void Post(const std::string& line) {
        Host().GetWebView()->Evaluate("send(" + JsonText(line) + ")");
    }

    // What the page was told since the last look, as "function(json)", once all that it has sent is dealt
    // with.
    Texts Heard() {
        Post("requestTimestamp?flow=barrier");
        EXPECT_TRUE(RunUntilJs("received.some(call => call.includes('barrier'))"));
        RunUntilIdle();
        return ParseJsonAs<Texts>(
                   Js("JSON.stringify(received.splice(0).filter(call => !call.includes('barrier')))"))
            .value_or(Texts{});
    }

    Texts Send(const std::string& line) {
        Post(line);
        return Heard();
    }

    // Whether an analytics event that holds all these texts was sent or is queued.
    bool Reported(std::initializer_list<std::string_view> texts) const {
        Texts events;
        for (const auto& event : BIManager::Instance().Queue().Waiting()) events.push_back(event->payload());
        for (const auto& batch : Received<pb::CSendEvents>()) {
            for (const auto& event : batch.bi_events()) events.push_back(event.payload());
        }
        return std::ranges::any_of(events, [&](const std::string& event) {
            return std::ranges::all_of(texts, [&](auto text) { return event.find(text) != event.npos; });
        });
    }

    // 0 stops the clock while the test waits.
    double frameSeconds = 0.0005;
    // The jump path of each return to the hub.
    Texts hubVisits;

private:
    struct Hub : IHubPage {
        explicit Hub(Texts& visits) : visits(visits) {}
        void Show(const std::string& jumpPath) override { visits.push_back(jumpPath); }
        Texts& visits;
    };

    struct Notifications : INotifiable {
        bool HandleNotify(const Notify& notify) override {
            all.push_back(notify);
            return false;
        }
        std::vector<Notify> all;
    } notifications_;
};

}  // namespace brisko
