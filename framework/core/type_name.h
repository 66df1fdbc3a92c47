// The name of a class as it is written in the source, namespaces included.
#pragma once

#include <string>
#include <typeinfo>

namespace brisko {

std::string TypeName(const std::type_info& type);

}  // namespace brisko
