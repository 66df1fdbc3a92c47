// The base of every plug-in service, and the identity that it carries.
#pragma once

#include <string>
#include <string_view>

namespace brisko::Adaptix {

struct PluginDefine {
    std::string m_PluginParam = {};  // The service's id.
    std::string m_PluginName = {};   // Its type key, such as "FaceBook".
    std::string m_PluginVersion = {};

    std::string ToString() const;
};

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    virtual void DisposePlugin(std::string_view pluginName) = 0;

    PluginDefine m_PluginDefine;
};

}  // namespace brisko::Adaptix
