// An object whose named operations the file server offers by URL: "/Name?parameter=value".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/json.h"

namespace brisko {

struct ControllerOperation {
    struct Parameter {
        std::string name;
        bool isInteger = false;
    };
    struct Missing {};
    using Argument = std::variant<Missing, int32_t, std::string>;
    using Arguments = std::vector<Argument>;

    std::vector<Parameter> parameters;
    // Gives null for an operation without a result. Throws if an argument does not fit.
    std::function<Json(const Arguments&)> call;
};

// Operations run on the listener's thread, so they must leave the main thread's objects alone.
class HttpController {
public:
    virtual ~HttpController() = default;

    // Null for a name that denotes no operation, or several.
    const ControllerOperation* Find(const std::string& name) const {
        return operations_.count(name) == 1 ? &operations_.find(name)->second : nullptr;
    }

protected:
    // Takes one name for each parameter of `function`. A std::optional parameter may be left out of a
    // request. The result may be anything that WriteJson takes, or void.
    template <class Function, class... Names>
    void Offer(std::string name, Function function, Names... parameterNames) {
        operations_.emplace(std::move(name),
                            Describe(std::function(std::move(function)), std::index_sequence_for<Names...>(),
                                     parameterNames...));
    }

private:
    using Argument = ControllerOperation::Argument;

    template <class T>
    struct Bare : std::type_identity<T> {};
    template <class T>
    struct Bare<std::optional<T>> : std::type_identity<T> {};

    template <class T>
    static constexpr bool kIsInteger = std::is_integral_v<T> && sizeof(T) >= sizeof(int16_t);

    template <class Parameter>
    static Parameter Convert(const Argument& argument) {
        using T = typename Bare<Parameter>::type;
        if (std::holds_alternative<ControllerOperation::Missing>(argument)) {
            if (std::is_same_v<Parameter, T>) throw std::invalid_argument("A required parameter is missing");
            return {};
        }
        if constexpr (kIsInteger<T>) {
            if (const int32_t number = std::get<int32_t>(argument); std::in_range<T>(number))
                return static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::get<std::string>(argument);
        }
        throw std::invalid_argument("A value does not fit its parameter");
    }

    template <class Result, class... Parameters, class... Names, size_t... kIndex>
    static ControllerOperation Describe(std::function<Result(Parameters...)> function,
                                        std::index_sequence<kIndex...>, Names... names) {
        auto call = [function]([[maybe_unused]] const ControllerOperation::Arguments& arguments) {
            const auto invoke = [&] {
                return function(Convert<std::decay_t<Parameters>>(arguments.at(kIndex))...);
            };
            if constexpr (std::is_void_v<Result>) {
                invoke();
                return Json();
            } else {
                return WriteJson(invoke());
            }
        };
        return {{{names, kIsInteger<typename Bare<std::decay_t<Parameters>>::type>}...}, std::move(call)};
    }

    std::multimap<std::string, ControllerOperation> operations_;
};

// Maps the query of a request onto the parameters of an operation. These throw when it does not fit.
namespace ReflectionExtensions {

using NamedParameters = std::map<std::string, std::string>;

ControllerOperation::Argument ObjectCastTypeByParameterInfo(const ControllerOperation::Parameter& parameter,
                                                            const std::string& value);
ControllerOperation::Arguments MapParameters(const ControllerOperation& operation,
                                             const NamedParameters& named);
Json InvokeWithNamedParameters(const ControllerOperation& operation, const NamedParameters& named);

}  // namespace ReflectionExtensions

}  // namespace brisko
