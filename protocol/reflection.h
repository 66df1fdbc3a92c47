// What the codec and the JSON view share. Not for use outside this layer.
#pragma once

#include <string>
#include <string_view>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "protocol/messages.h"

namespace brisko::reflection {

using Field = google::protobuf::FieldDescriptor;

// The schemas declare a map as a list of nested "...Entry" messages, to keep its order.
bool IsMap(const Field& field);
inline const Field& KeyField(const Field& map) { return *map.message_type()->field(0); }
inline const Field& ValueField(const Field& map) { return *map.message_type()->field(1); }
std::string KeyOf(const pb::Message& entry);

// Leaves one entry per key in every map, at any depth: the later value, in the first one's place.
void CollapseMaps(pb::Message& message);

// Calls `visit` with each sub-message that is present, list elements included.
template <class Visit>
void ForEachChild(pb::Message& message, Visit visit) {
    const auto& access = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        if (field->type() != Field::TYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int n = 0; n < access.FieldSize(message, field); ++n)
                visit(*access.MutableRepeatedMessage(&message, field, n));
        } else if (access.HasField(message, field)) {
            visit(*access.MutableMessage(&message, field));
        }
    }
}

// "mail_id" gives "MailId" and "validTime" gives "ValidTime".
std::string PascalCase(std::string_view name);

}  // namespace brisko::reflection
