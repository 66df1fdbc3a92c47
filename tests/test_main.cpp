#include <cstdlib>
#include <cstring>
#include <optional>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include "platform/engine/application.h"

#ifdef __SANITIZE_ADDRESS__
// The web engine deletes an object of its own with the wrong size. The sanitizer has no suppression for that,
// only a switch for the whole process; this spares that one library and keeps the check for everyone else.
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* memory, size_t size) noexcept {
    static const auto checked = reinterpret_cast<void (*)(void*, size_t)>(dlsym(RTLD_NEXT, "_ZdlPvm"));
    dl_find_object caller;
    if (_dl_find_object(__builtin_return_address(0), &caller) == 0 &&
        std::strstr(caller.dlfo_link_map->l_name, "libQt6WebEngineCore"))
        return operator delete(memory);
    checked(memory, size);
}

// An unloaded driver's static data would look like a leak.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!brisko::Application::HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Keeps off the user's desktop services. Looking for their bus also forks, which can hang a sanitizer.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
    std::optional<brisko::Application> application;
    if (!GTEST_FLAG_GET(list_tests)) application.emplace();
    return RUN_ALL_TESTS();
}
