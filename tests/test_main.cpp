#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "platform/engine/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!brisko::Application::HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::optional<brisko::Application> application;
    if (!GTEST_FLAG_GET(list_tests)) application.emplace();
    return RUN_ALL_TESTS();
}
