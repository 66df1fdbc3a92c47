/*
 * Fills a message from its JSON view with the help of reflection. ReadObject matches keys to
 * fields, ReadField sorts out nulls, maps and lists, and ReadValue converts a single value, going
 * back to ReadObject for a sub-message. A value that does not fit throws Misfit from whatever
 * depth, and FromJsonView catches it, clears the message and passes on the text. The caller thus
 * gets a message read to the end or an empty one.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "protocol/json_view.h"
#include "protocol/reflection.h"

namespace brisko {
namespace {

using reflection::Field;

// Names the property and never the value, which may be a secret.
struct Misfit : std::runtime_error {
    explicit Misfit(const Field& field)
        : std::runtime_error(fmt::format("The value does not fit {}.{}", field.containing_type()->name(),
                                         reflection::PascalCase(field.name()))) {}
};

void Require(bool fits, const Field& field) {
    if (!fits) throw Misfit(field);
}

template <class T>
T ReadInteger(const Json& value, const Field& field) {
    const auto narrow = [&](auto wide) {
        // in_range compares the true values whatever their signs: 300 for a uint8 or -1 for a
        // uint32 is refused, where a bare cast would wrap.
        Require(std::in_range<T>(wide), field);
        return static_cast<T>(wide);
    };
    // Unsigned goes first because is_number_integer is true for unsigned numbers too, and one
    // above the int64 maximum would turn negative in the second branch.
    if (value.is_number_unsigned()) return narrow(value.get<std::uint64_t>());
    if (value.is_number_integer()) return narrow(value.get<std::int64_t>());
    // A script may write a whole number as 1e3 or 2.0.
    constexpr double kLargestExact = 0x1p53;
    Require(value.is_number_float(), field);
    const double number = value.get<double>();
    // Up to 2^53 a double holds each whole number exactly; above that, digits may already be lost.
    // So 1e3 gives 1000 and 2.5 is refused. NaN fails the first comparison and infinity the
    // second, which keeps the cast below within int64.
    Require(number == std::trunc(number) && std::abs(number) <= kLargestExact, field);
    return narrow(static_cast<std::int64_t>(number));
}

template <class T>
T ReadReal(const Json& value, const Field& field) {
    // The range is tested as a double, before narrowing: 1e39 for a float is refused instead of
    // turning into infinity.
    Require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<T>::max(), field);
    return value.get<T>();
}

std::string ReadText(const Json& value, const Field& field) {
    if (field.type() == Field::TYPE_STRING) {
        Require(value.is_string(), field);
        return value.get<std::string>();
    }
    // Bytes come as an array of numbers from 0 to 255, so [72, 105] gives "Hi". One element out of
    // range refuses the field.
    Require(value.is_array(), field);
    std::string bytes;
    for (const Json& byte : value) bytes += static_cast<char>(ReadInteger<std::uint8_t>(byte, field));
    return bytes;
}

void ReadObject(const Json& view, pb::Message& message);

// Sets a singular field, or appends to a list.
void ReadValue(const Json& value, pb::Message& message, const Field& field) {
    using Access = google::protobuf::Reflection;
    const Access& access = *message.GetReflection();
    // The setter and the adder of a type have the same signature, so one conditional can pick
    // between them.
    const auto put = [&](auto set, auto add, auto read) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, std::move(read));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32:
            return put(&Access::SetInt32, &Access::AddInt32, ReadInteger<std::int32_t>(value, field));
        case Field::CPPTYPE_INT64:
            return put(&Access::SetInt64, &Access::AddInt64, ReadInteger<std::int64_t>(value, field));
        case Field::CPPTYPE_UINT32:
            return put(&Access::SetUInt32, &Access::AddUInt32, ReadInteger<std::uint32_t>(value, field));
        case Field::CPPTYPE_UINT64:
            return put(&Access::SetUInt64, &Access::AddUInt64, ReadInteger<std::uint64_t>(value, field));
        case Field::CPPTYPE_FLOAT:
            return put(&Access::SetFloat, &Access::AddFloat, ReadReal<float>(value, field));
        case Field::CPPTYPE_DOUBLE:
            return put(&Access::SetDouble, &Access::AddDouble, ReadReal<double>(value, field));
        case Field::CPPTYPE_ENUM:
            // These take the bare number, so no enum value has to be looked up first.
            return put(&Access::SetEnumValue, &Access::AddEnumValue, ReadInteger<int>(value, field));
        case Field::CPPTYPE_STRING:
            return put(&Access::SetString, &Access::AddString, ReadText(value, field));
        case Field::CPPTYPE_BOOL:
            Require(value.is_boolean(), field);
            return put(&Access::SetBool, &Access::AddBool, value.get<bool>());
        case Field::CPPTYPE_MESSAGE:
            Require(value.is_object(), field);
            return ReadObject(value, field.is_repeated() ? *access.AddMessage(&message, &field)
                                                         : *access.MutableMessage(&message, &field));
    }
}

void ReadField(const Json& value, pb::Message& message, const Field& field) {
    // Null counts as absent for lists, maps and sub-messages, which is how the writer shows a
    // missing sub-message. For other fields it goes on to ReadValue and is refused there.
    if (value.is_null() && (field.is_repeated() || field.message_type())) return;
    if (reflection::IsMap(field)) {
        Require(value.is_object(), field);
        for (const auto& item : value.items()) {
            // Entries are only appended here, even if the key is already present; FromJsonView
            // collapses them at the end.
            pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            entry.GetReflection()->SetString(&entry, &reflection::KeyField(field), item.key());
            ReadValue(item.value(), entry, reflection::ValueField(field));
        }
    } else if (field.is_repeated()) {
        Require(value.is_array(), field);
        for (const Json& item : value) ReadValue(item, message, field);
    } else {
        ReadValue(value, message, field);
    }
}

// No two properties of a message differ in case alone, so this also finds the exact match.
const Field* FindProperty(const google::protobuf::Descriptor& type, std::string_view key) {
    for (int i = 0; i < type.field_count(); ++i)
        if (EqualsIgnoreCase(reflection::PascalCase(type.field(i)->name()), key)) return type.field(i);
    return nullptr;
}

// Keys that match no field are skipped, among them the "Case" entries that the writer adds for
// oneofs, unless a field bears that name.
void ReadObject(const Json& view, pb::Message& message) {
    for (const auto& item : view.items())
        if (const Field* field = FindProperty(*message.GetDescriptor(), item.key()))
            ReadField(item.value(), message, *field);
}

}  // namespace

bool FromJsonView(const Json& view, pb::Message& message, std::string* error) {
    // Clearing before the first check leaves the message empty on that early return as well.
    message.Clear();
    if (!view.is_object()) {
        if (error) *error = fmt::format("{} must be a JSON object", message.GetDescriptor()->name());
        return false;
    }
    try {
        ReadObject(view, message);
    } catch (const Misfit& misfit) {
        // Fields read before the misfit are already set.
        message.Clear();
        if (error) *error = misfit.what();
        return false;
    }
    // "Tags" and "tags" are two keys in JSON but lead to the same field, so a map can receive a
    // key twice even though each JSON object has unique keys.
    reflection::CollapseMaps(message);
    return true;
}

}  // namespace brisko
