#include "framework/device/device.h"

#include "framework/device/device_helper.h"
#include "framework/device/graphics_setting_util.h"
#include "framework/device/graphics_utils.h"
#include "platform/ui/image.h"
#include "tests/support/memory_common_storage.h"
#include "tests/support/window_test.h"

namespace brisko {
namespace {

using DeviceTest = WindowTest;

TEST_F(DeviceTest, TheMachinesIdIsStoredOnceAndThenTheStoredOneWins) {
    // This must be read before a storage is plugged in: the same id then has to be the one that
    // gets stored.
    const std::string unstored = DeviceHelper::GetDeviceId();
    EXPECT_EQ(unstored.size(), 32u);
    auto& storage = MemoryCommonStorage::Plug();
    EXPECT_EQ(DeviceHelper::GetDeviceId(), unstored);
    EXPECT_EQ(storage.deviceId, unstored);
    storage.deviceId = "from the cloud save";
    EXPECT_EQ(DeviceHelper::GetDeviceId(), "from the cloud save");
}

TEST_F(DeviceTest, ReadsTheMachinesFacts) {
    EXPECT_GT(DeviceHelper::GetTotalMemory(), 0);
    EXPECT_THAT(DeviceHelper::GetUserAgent(), testing::MatchesRegex("Brisko/Google/[0-9.]+"));
    // Android is judged by its API level, so without one the version stays empty, even though "10"
    // is there. Elsewhere the first dotted number counts, and a part that isn't a plain number,
    // such as "1|2", becomes 0.
    const std::pair<const char*, DeviceHelper::OSVersion> cases[] = {
        {"Android OS 10 / API-29 (QKQ1.190910.002/V11)", {29, 0}},
        {"Android OS 10", {}},
        {"Linux 6.1.0 Debian 12", {6, 1}},
        {"Odd 1|2.3", {0, 3}},
        {"", {}}};
    for (const auto& [text, version] : cases) EXPECT_EQ(DeviceHelper::ParseOSVersion(text), version) << text;
}

TEST_F(DeviceTest, NamesTheNetworkStatus) {
    struct Network : INetworkState {
        int Reachability() const override { return value; }
        int value = 0;
    };
    auto& network = Port<INetworkState>::Plug<Network>();
    // The names stand in the order of the values 0 to 3; 3 is no known state.
    for (const char* name : {"NoNetwork", "Cellular", "Wifi", "Unknown"}) {
        EXPECT_EQ(ToString(DeviceHelper::GetNetworkStatus()), name);
        ++network.value;
    }
}

TEST_F(DeviceTest, AFailingHostActivityIsOnlyLogged) {
    // Throws the call itself as its message, so the log shows which method and arguments reached
    // the host.
    struct Activity : IHostActivity {
        void Call(const std::string& method, const std::vector<std::string>& args) override {
            throw std::runtime_error(fmt::format("{}({})", method, fmt::join(args, ",")));
        }
    };
    // No host is plugged in yet, and the call must do nothing rather than fail.
    DeviceHelper::CancelNotification(1);
    Port<IHostActivity>::Plug<Activity>();
    DeviceHelper::ScheduleLocalNotification(7, "title", "text", 60, true);
    // The last argument, true, isn't passed on to the host.
    EXPECT_TRUE(Logged("ScheduleLocalNotification(7,title,text,60)"));
}

TEST_F(DeviceTest, EscapeReachesTheBackCallbacks) {
    int presses = 0;
    const auto id = Device::Instance().AddBackButtonCallback([&] { ++presses; });
    PressKey(Robot::Key::Escape);
    Device::Instance().RemoveBackButtonCallback(id);
    PressKey(Robot::Key::Escape);
    EXPECT_EQ(presses, 1);
}

TEST_F(DeviceTest, ResolutionsKeepTheScreensShape) {
    using namespace GraphicsSettingUtil;
    using enum ResolutionQualityGrade;
    // The tighter side decides: 2400 to 1280 turns 1080 into 576, while for 2048 x 1536 the height
    // does, 1536 to 720, giving 960. The upright screen comes back unchanged although it is higher
    // than 720, and an empty one must not cause a division by zero.
    const std::pair<Resolution, Resolution> fits[] = {{{2400, 1080}, {1280, 576}},
                                                      {{1920, 1080}, {1280, 720}},
                                                      {{2048, 1536}, {960, 720}},
                                                      {{1080, 2400}, {1080, 2400}},
                                                      {{0, 0}, {0, 0}}};
    for (const auto& [screen, fitted] : fits) EXPECT_EQ(GetResolutionKeepScale({1280, 720}, screen), fitted);

    robot.ResizeWindow({360, 640});
    // The new window size takes effect in a later frame, and the sums below start from it.
    ASSERT_TRUE(RunUntil([] { return Screen::Width() == 360; }));
    const std::map<ResolutionQualityGrade, int> percentages = {{Low, 90}, {High, 100}};
    ApplyResolution(percentages, Low, {300, 600});
    // 360 x 640 fitted into 300 x 600 is 300 x 533, and 90 percent of that is 270 x 480. At 100
    // percent the limit isn't applied and the window's own size is used.
    EXPECT_EQ(UsingResolution(), (Resolution{270, 480}));
    EXPECT_FALSE(UsingNativeResolution());
    EXPECT_TRUE(RunUntil([] { return Screen::Width() == 270; }));
    ApplyResolution(percentages, High, {300, 600});
    EXPECT_EQ(UsingResolution(), (Resolution{360, 640}));
    EXPECT_TRUE(UsingNativeResolution());
}

TEST_F(DeviceTest, AnInstancedMaterialIsReusedAndSparesTheSharedOne) {
    const Image image = Image::Create("Lake", {});
    auto& renderer = image.AddComponent<Renderer>();
    // Holding a second reference lets the test tell later whether the shared material itself was
    // touched.
    const auto water = renderer.sharedMaterial = std::make_shared<Material>(Material{.name = "Water"});
    // Only copies are cleaned away, so a material that is still the shared one stays.
    GraphicsUtils::TryCleanRendererInstancedMaterial(&renderer);
    EXPECT_EQ(renderer.sharedMaterial, water);

    GraphicsUtils::CreateAndAssignInstancedMaterial(renderer, *water);
    GraphicsUtils::CreateAndAssignInstancedMaterial(renderer, Util::Utils::UiGreyMat());
    Step();
    // The name comes from the first copy while the grey comes from the second material: the
    // existing copy was refilled, not replaced.
    EXPECT_EQ(renderer.sharedMaterial->name, "Water#copy#");
    EXPECT_TRUE(image.IsGrey());
    EXPECT_FALSE(water->grey);
    GraphicsUtils::TryCleanRendererInstancedMaterial(&renderer);
    // Cleaning leaves the renderer without a material; the original isn't put back.
    EXPECT_FALSE(renderer.sharedMaterial);
}

}  // namespace
}  // namespace brisko
