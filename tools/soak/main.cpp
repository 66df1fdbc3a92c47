// Puts the real app through kills, a full disk, a failing backend and many game launches. Outside the tests:
// it takes minutes. Run it through tools/soak.sh.
#include <cstdio>

#include <fmt/format.h>

#include "tools/soak/scenarios.h"

namespace {

constexpr const char* kUsage = R"(Usage: brisko-soak SCENARIO [options]

  kills [--count 200] [--seed N]    SIGKILLs at random moments of downloading, unpacking and saving
  disk                              a full disk during a download, an unpack and a save (needs root)
  backend [--seconds 6] [--seed N]  each route of the backend down, slow, cut or answering rubbish
  launches [--count 50]             a game launched and closed again and again
  all                               each of them in turn

The app runs in the display of DISPLAY. A failure prints the seed that replays it.)";

}  // namespace

// The try spans the whole function, so an exception from a scenario ends up as a message and
// status 2; under "all" it also drops the scenarios still to come.
int main(int argc, char** argv) try {
    using namespace brisko::soak;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::string_view scenario = arguments.empty() ? "" : arguments[0];
    // An empty list is passed on as it is, since begin() + 1 would step past its end. Under "all"
    // each scenario gets the same options, so --count sets both the kills and the launches.
    const std::vector<std::string_view> rest =
        arguments.empty() ? arguments : std::vector(arguments.begin() + 1, arguments.end());
    const std::pair<std::string_view, int (*)(const std::vector<std::string_view>&)> scenarios[] = {
        {"kills", Kills}, {"disk", FullDisk}, {"backend", Backend}, {"launches", Launches}};
    int status = 0;
    bool known = false;
    for (const auto& [name, run] : scenarios) {
        if (scenario != name && scenario != "all") continue;
        known = true;
        // Joined by or, so that a later success can't hide an earlier failure: 1 then 0 stays 1.
        status |= run(rest);
    }
    if (!known) {
        std::puts(kUsage);
        return scenario == "--help" ? 0 : 2;
    }
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisko-soak: {}\n", error.what());
    return 2;
}
