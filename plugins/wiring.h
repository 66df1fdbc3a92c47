// Connects the plug-in layer to the layers below it.
#pragma once

namespace brisko {

// Call it before SDK::Initialize.
void PlugPluginPorts();

}  // namespace brisko
