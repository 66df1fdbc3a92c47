// Plugs the game centre into the ports of the layers below it.
#pragma once

namespace brisko {

void PlugGameCentrePorts();

}  // namespace brisko
