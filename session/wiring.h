// Connects the session to the layers below it.
#pragma once

namespace brisko {

void PlugSessionPorts();

}  // namespace brisko
