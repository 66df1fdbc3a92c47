#include "gamehost/fileserver/http_controller.h"

namespace brisko::ReflectionExtensions {

ControllerOperation::Argument ObjectCastTypeByParameterInfo(const ControllerOperation::Parameter& parameter,
                                                            const std::string& value) {
    if (!parameter.isInteger) return value;
    if (const auto number = ParseNumber<int32_t>(value)) return *number;
    throw std::invalid_argument("The parameter " + parameter.name + " takes a number");
}

ControllerOperation::Arguments MapParameters(const ControllerOperation& operation,
                                             const NamedParameters& named) {
    ControllerOperation::Arguments arguments;
    for (const auto& parameter : operation.parameters) {
        const auto given = named.find(parameter.name);
        arguments.push_back(given == named.end() ? ControllerOperation::Missing()
                                                 : ObjectCastTypeByParameterInfo(parameter, given->second));
    }
    return arguments;
}

Json InvokeWithNamedParameters(const ControllerOperation& operation, const NamedParameters& named) {
    return operation.call(MapParameters(operation, named));
}

}  // namespace brisko::ReflectionExtensions
