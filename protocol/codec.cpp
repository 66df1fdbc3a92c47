/*
 * Turns messages into bytes and back, and compares them by a canonical form. Encode serializes a
 * message directly if FitsTheWire accepts it and otherwise repairs a clone, so the caller's
 * message stays as it was. Decode parses and then collapses repeated map keys. Equals and
 * GetHashCode both rest on CanonicalBytes, which is why equal messages also hash alike.
 */
#include "protocol/codec.h"

#include <cmath>
#include <limits>
#include <memory>

#include "protocol/reflection.h"
#include "protocol/utf8.h"

namespace brisko {
namespace {

using reflection::Field;

std::unique_ptr<pb::Message> Clone(const pb::Message& message) {
    std::unique_ptr<pb::Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

// Protobuf would write a negative zero; our peers count it as the default.
bool IsNegativeZero(const pb::Message& message, const Field& field) {
    // Elements of a repeated field are written whatever their value, so only singular floats
    // matter here.
    if (field.type() != Field::TYPE_FLOAT || field.is_repeated()) return false;
    const float value = message.GetReflection()->GetFloat(message, &field);
    // -0.0f == 0 holds, so only the sign bit tells it from 0.0f.
    return value == 0 && std::signbit(value);
}

// The read-only twin of MakeFitTheWire. Both must look for the same things, or Encode would send a
// message unrepaired. It stops at the first misfit and goes down only into sub-messages that are
// present.
bool FitsTheWire(const pb::Message& message) {
    const auto& access = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    std::string scratch;
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        // Bytes fields do not count as text, since they may hold any byte sequence.
        const bool isText = field->type() == Field::TYPE_STRING;
        if (!isText && field->type() != Field::TYPE_MESSAGE) {
            if (IsNegativeZero(message, *field)) return false;
        } else if (field->is_repeated()) {
            for (int n = 0; n < access.FieldSize(message, field); ++n) {
                if (isText ? !IsValidUtf8(access.GetRepeatedStringReference(message, field, n, &scratch))
                           : !FitsTheWire(access.GetRepeatedMessage(message, field, n)))
                    return false;
            }
        } else if (isText
                       ? !IsValidUtf8(access.GetStringReference(message, field, &scratch))
                       : access.HasField(message, field) && !FitsTheWire(access.GetMessage(message, field))) {
            return false;
        }
    }
    return true;
}

void MakeFitTheWire(pb::Message& message) {
    const auto& access = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        // A cleared float reads as plain 0 and is left out of the bytes.
        if (IsNegativeZero(message, *field)) access.ClearField(&message, field);
        if (field->type() != Field::TYPE_STRING) continue;
        if (field->is_repeated()) {
            for (int n = 0; n < access.FieldSize(message, field); ++n)
                access.SetRepeatedString(&message, field, n,
                                         CleanUtf8(access.GetRepeatedString(message, field, n)));
        } else {
            access.SetString(&message, field, CleanUtf8(access.GetString(message, field)));
        }
    }
    reflection::ForEachChild(message, MakeFitTheWire);
}

// Insertion sort by key: of b, c, a, the last is swapped with c and then with b, which gives a, b,
// c.
void SortMaps(pb::Message& message) {
    const auto& access = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        if (!reflection::IsMap(*field)) continue;
        const auto keyAt = [&](int n) {
            return reflection::KeyOf(access.GetRepeatedMessage(message, field, n));
        };
        // Reflection offers only swaps, and maps are short.
        for (int next = 1; next < access.FieldSize(message, field); ++next)
            for (int n = next; n > 0 && keyAt(n) < keyAt(n - 1); --n)
                access.SwapElements(&message, field, n, n - 1);
    }
    reflection::ForEachChild(message, SortMaps);
}

// Equal messages, and only they, have the same canonical bytes.
std::string CanonicalBytes(const pb::Message& message) {
    // The clone is needed because both steps change the message. Collapsing comes first: entries
    // with the same key would keep their given order in the sort, and the bytes would depend on
    // it.
    const auto copy = Clone(message);
    reflection::CollapseMaps(*copy);
    SortMaps(*copy);
    return copy->SerializeAsString();
}

}  // namespace

std::string Encode(const pb::Message& message) {
    if (FitsTheWire(message)) return message.SerializeAsString();
    const auto copy = Clone(message);
    MakeFitTheWire(*copy);
    return copy->SerializeAsString();
}

bool Decode(std::string_view bytes, pb::Message& message) {
    // ParseFromArray takes an int, so the size is checked before the cast could cut it.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        // A failed parse can leave some fields filled.
        message.Clear();
        return false;
    }
    reflection::CollapseMaps(message);
    return true;
}

bool Equals(const pb::Message& left, const pb::Message& right) {
    // The types are compared first because messages of different types can share their bytes, as
    // two empty ones do.
    return left.GetDescriptor() == right.GetDescriptor() && CanonicalBytes(left) == CanonicalBytes(right);
}

std::size_t GetHashCode(const pb::Message& message) {
    const std::string bytes = CanonicalBytes(message);
    return bytes.empty() ? 1 : std::hash<std::string>{}(bytes);
}

}  // namespace brisko
