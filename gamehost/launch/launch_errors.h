// The dialogs that end a launch. Their one button leads back to the hub.
#pragma once

namespace brisko {

enum class LaunchError { Connection, Page, DiskSpace };

void ShowLaunchError(LaunchError error);

}  // namespace brisko
