// The short names of the message classes. Include "proto/<file>.pb.h" for the classes themselves.
#pragma once

namespace google::protobuf {
class Message;
}

namespace brisko_bi {
class BiEventBrisko;
}

namespace CorvaneSDK::Network::API::Protocol {
using ::brisko_bi::BiEventBrisko;
using ::google::protobuf::Message;
}  // namespace CorvaneSDK::Network::API::Protocol

namespace brisko {
namespace pb = ::CorvaneSDK::Network::API::Protocol;
}
