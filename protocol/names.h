// The names of enum values and message types, as the server and the analytics backend know them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/generated_enum_reflection.h>

#include "protocol/messages.h"

namespace brisko {

// "PLATFORM_GOOGLE"; a number without a name gives its digits.
std::string SchemaName(const google::protobuf::EnumDescriptor& type, int number);

// "Google", "HttpTimeoutError"; a number without a name gives its digits.
std::string MemberName(const google::protobuf::EnumDescriptor& type, int number);

template <class Enum>
std::string SchemaName(Enum value) {
    return SchemaName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

template <class Enum>
std::string MemberName(Enum value) {
    return MemberName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

// "CLogin": the name without package or outer message.
const std::string& BareName(const pb::Message& message);

// An empty message of the type "SLogin" or "SLogin.Region"; null if no schema declares it.
std::unique_ptr<pb::Message> NewMessage(std::string_view name);

// The names of all top-level messages.
std::vector<std::string> MessageNames();

}  // namespace brisko
