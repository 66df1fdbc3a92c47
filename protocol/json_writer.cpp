/*
 * Builds the JSON view of a message by reflection. ToJsonView visits the fields in schema order,
 * WriteField chooses between null, list, map and single value, and WriteValue converts one value,
 * calling ToJsonView again for a sub-message. Each oneof then adds an entry that tells which
 * member is set.
 */
#include <charconv>

#include <fmt/format.h>

#include "protocol/json_view.h"
#include "protocol/reflection.h"
#include "protocol/utf8.h"

namespace brisko {
namespace {

using reflection::Field;

// Stands for "no index"; real indices start at 0.
constexpr int kSingular = -1;

// 0.1f should read 0.1, not 0.10000000149011612.
double Widen(float value) {
    // fmt writes the fewest digits that still read back as the same float. Parsed as a double they
    // give the short value: 0.1f becomes "0.1" and then 0.1.
    const std::string digits = fmt::to_string(value);
    // from_chars leaves its target alone when it fails, so the plain widening is the fallback.
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

Json WriteValue(const pb::Message& message, const Field& field, int index = kSingular) {
    using Access = google::protobuf::Reflection;
    const Access& access = *message.GetReflection();
    const auto get = [&](auto singular, auto repeated) {
        return index == kSingular ? (access.*singular)(message, &field)
                                  : (access.*repeated)(message, &field, index);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return get(&Access::GetInt32, &Access::GetRepeatedInt32);
        case Field::CPPTYPE_INT64:
            return get(&Access::GetInt64, &Access::GetRepeatedInt64);
        case Field::CPPTYPE_UINT32:
            return get(&Access::GetUInt32, &Access::GetRepeatedUInt32);
        case Field::CPPTYPE_UINT64:
            return get(&Access::GetUInt64, &Access::GetRepeatedUInt64);
        case Field::CPPTYPE_FLOAT:
            return Widen(get(&Access::GetFloat, &Access::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE:
            return get(&Access::GetDouble, &Access::GetRepeatedDouble);
        case Field::CPPTYPE_BOOL:
            return get(&Access::GetBool, &Access::GetRepeatedBool);
        case Field::CPPTYPE_ENUM:
            return get(&Access::GetEnumValue, &Access::GetRepeatedEnumValue);
        case Field::CPPTYPE_STRING: {
            const std::string text = get(&Access::GetString, &Access::GetRepeatedString);
            // Unsigned elements make the array hold 0 to 255; plain char could give negative
            // numbers, which ReadText refuses.
            if (field.type() == Field::TYPE_BYTES)
                return std::vector<unsigned char>(text.begin(), text.end());
            // The JSON library throws when it dumps a string that is not valid UTF-8.
            return CleanUtf8(text);
        }
        case Field::CPPTYPE_MESSAGE:
            return ToJsonView(index == kSingular ? access.GetMessage(message, &field)
                                                 : access.GetRepeatedMessage(message, &field, index));
    }
    return nullptr;
}

Json WriteField(const pb::Message& message, const Field& field) {
    const auto& access = *message.GetReflection();
    if (!field.is_repeated()) {
        // Only sub-messages can come out as null here; an unset scalar is written with its
        // default.
        if (field.message_type() && !access.HasField(message, &field)) return nullptr;
        return WriteValue(message, field);
    }
    const bool isMap = reflection::IsMap(field);
    Json items = isMap ? Json::object() : Json::array();
    for (int i = 0; i < access.FieldSize(message, &field); ++i) {
        if (isMap) {
            const auto& entry = access.GetRepeatedMessage(message, &field, i);
            // Assigning by key means that the later of two equal keys wins, as in CollapseMaps.
            // Cleaning can itself make two different keys equal.
            items[CleanUtf8(reflection::KeyOf(entry))] = WriteValue(entry, reflection::ValueField(field));
        } else {
            items.push_back(WriteValue(message, field, i));
        }
    }
    return items;
}

}  // namespace

Json ToJsonView(const pb::Message& message) {
    const auto& type = *message.GetDescriptor();
    Json view = Json::object();
    for (int i = 0; i < type.field_count(); ++i)
        view[reflection::PascalCase(type.field(i)->name())] = WriteField(message, *type.field(i));
    for (int i = 0; i < type.oneof_decl_count(); ++i) {
        // The descriptor is null when no member is set. Field numbers start at 1, so 0 is free to
        // say that.
        const Field* member = message.GetReflection()->GetOneofFieldDescriptor(message, type.oneof_decl(i));
        view[reflection::PascalCase(type.oneof_decl(i)->name()) + "Case"] = member ? member->number() : 0;
    }
    return view;
}

}  // namespace brisko
