// A full disk during a download, an unpack and a save: a clear dialog or a refusal, nothing lost, and all
// is well once there is room. The data folder is a small file system of its own, which needs root.
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"
#include "tools/soak/scenarios.h"

namespace brisko::soak {
namespace {

constexpr double kPackageMegabytes = 12;
constexpr uint64_t kMegabyte = 1 << 20;

uint64_t FreeBytes(const fs::path& folder) {
    struct statvfs facts {};
    if (::statvfs(folder.c_str(), &facts) != 0) throw std::runtime_error("can't read the free space");
    return facts.f_bavail * facts.f_frsize;
}

// Takes all but about `leave` bytes of the free space; all of it for 0.
void Fill(const fs::path& folder, uint64_t leave) {
    const fs::path filler = folder / "filler";
    fs::remove(filler);
    const uint64_t free = FreeBytes(folder), margin = kMegabyte;
    const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
    if (free > leave + margin) {
        const int error = ::posix_fallocate(file, 0, static_cast<off_t>(free - leave - margin));
        if (error != 0)
            throw std::runtime_error(fmt::format("can't fill the disk: {}", std::strerror(error)));
    }
    ::lseek(file, 0, SEEK_END);
    // The last blocks one by one, since the file system keeps some for itself.
    const std::string block(4096, 'x');
    while (FreeBytes(folder) > leave && ::write(file, block.data(), block.size()) > 0) {
    }
    ::close(file);
}

class Mount {
public:
    Mount(const fs::path& folder, uint64_t bytes) : folder_(folder) {
        fs::create_directories(folder);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={},mode=0700", bytes).c_str()) !=
            0)
            throw std::runtime_error(
                fmt::format("can't mount a small file system: {}", std::strerror(errno)));
    }
    ~Mount() { ::umount2(folder_.c_str(), MNT_DETACH); }

private:
    fs::path folder_;
};

}  // namespace

int FullDisk(const std::vector<std::string_view>&) {
    if (::geteuid() != 0) {
        fmt::print("disk: skipped, since mounting a small file system needs root\n");
        return 0;
    }
    const TempFolder mountPoint;
    const Mount mount(mountPoint.Path(), 200 * kMegabyte);
    World world(mountPoint / "app");
    world.game.OfferNewVersion(kPackageMegabytes);
    if (!world.FirstStart()) return world.Finish("disk");
    int64_t acknowledged = world.game.Read().saved;

    // The app meets the full disk, says so, and once there is room again goes on, by itself, at the press of
    // the dialog's button, or at the next start.
    const auto updateWith = [&](const std::string& phase, double megabytes, uint64_t leave) {
        fmt::print("a full disk during {}\n", phase);
        world.server.ClearRequests();
        const std::string version = world.game.OfferNewVersion(megabytes);
        Fill(mountPoint.Path(), leave);
        auto app = world.Start();
        World::WaitFor(
            *app, [] { return false; }, 12s);
        Screenshot(world, "disk-" + phase);
        if (!app->Running()) return world.Fail(fmt::format("{}: the app ended: {}", phase, app->Ended()));
        const Reports during = world.game.Read();
        if (during.loaded && during.loadedVersion == version)
            world.Fail(fmt::format("{}: version {} started on a full disk", phase, version));
        if (during.loaded && *during.loaded < acknowledged)
            world.Fail(fmt::format("{}: the save lost {} to {}", phase, acknowledged, *during.loaded));
        acknowledged = std::max(acknowledged, during.saved);
        for (const std::string& problem : CheckInstalled(world.dataFolder, world.game))
            world.Fail(fmt::format("{}: {}", phase, problem));

        fs::remove(mountPoint / "filler");
        const auto updated = [&] { return world.game.Read().loadedVersion == version; };
        const bool byItself = World::WaitFor(*app, updated, 5s);
        const bool byButton = byItself || World::WaitFor(
                                              *app,
                                              [&] {
                                                  app->PressKey("Return");
                                                  std::this_thread::sleep_for(500ms);
                                                  return updated();
                                              },
                                              15s);
        if (!app->Quit(10s))
            world.Fail(fmt::format("{}: the app did not quit cleanly: {}", phase, app->Ended()));
        bool byRestart = false;
        if (!byButton) {
            world.server.ClearRequests();
            app = world.Start();
            byRestart = World::WaitFor(*app, updated, 60s);
            if (!app->Quit(10s))
                world.Fail(fmt::format("{}: the app did not quit cleanly: {}", phase, app->Ended()));
        }
        fmt::print("  with room again, version {} started {}\n", version,
                   byItself    ? "by itself"
                   : byButton  ? "at the dialog's button"
                   : byRestart ? "at the next start"
                               : "NOT AT ALL");
        if (!byButton && !byRestart) world.Fail(fmt::format("{}: version {} never started", phase, version));
        // A start that has just begun again must find every save acknowledged before it.
        if (const Reports after = world.game.Read();
            byRestart && after.loaded && *after.loaded < acknowledged)
            world.Fail(fmt::format("{}: the save lost {} to {}", phase, acknowledged, *after.loaded));
        acknowledged = std::max(acknowledged, world.game.Read().saved);
    };
    // Less than the package; then room for a package twice as large, but not for what it unpacks to, even
    // once the version before it has been deleted.
    updateWith("download", kPackageMegabytes, kMegabyte);
    updateWith("unpack", 2 * kPackageMegabytes, static_cast<uint64_t>(2 * kPackageMegabytes + 2) * kMegabyte);

    fmt::print("a full disk during a save\n");
    world.server.ClearRequests();
    auto app = world.Start();
    if (!World::WaitFor(
            *app, [&] { return world.game.Read().saved > 0; }, 60s)) {
        world.Fail("the game did not start for the save: " + app->Ended());
        return world.Finish("disk");
    }
    Fill(mountPoint.Path(), 0);
    const int64_t beforeFull = world.game.Read().saved;
    World::WaitFor(
        *app, [] { return false; }, 5s);
    Screenshot(world, "disk-save");
    const Reports full = world.game.Read();
    if (!app->Running()) world.Fail("save: the app ended: " + app->Ended());
    if (full.refused == 0) world.Fail("save: no save was refused on a full disk");
    fmt::print("  on the full disk: {} saves refused, {} acknowledged\n", full.refused,
               full.saved - beforeFull);
    acknowledged = std::max(acknowledged, full.saved);
    fs::remove(mountPoint / "filler");
    if (!World::WaitFor(
            *app, [&] { return world.game.Read().saved > full.saved + 3; }, 20s))
        world.Fail("save: the saves did not go on once there was room");
    acknowledged = std::max(acknowledged, world.game.Read().saved);
    app->Kill();
    world.server.ClearRequests();
    app = world.Start();
    if (!World::WaitFor(
            *app, [&] { return world.game.Read().loaded.has_value(); }, 60s))
        world.Fail("save: the next start did not reach the game: " + app->Ended());
    else if (*world.game.Read().loaded < acknowledged)
        world.Fail(fmt::format("save: the game found {} after {} was acknowledged", *world.game.Read().loaded,
                               acknowledged));
    app->Quit(10s);
    return world.Finish("disk");
}

}  // namespace brisko::soak
