// Holds a loopback port without listening on it: connections are refused, and the system hands the
// port to nobody who asks for a free one. An HttpListener may still take it by its number.
#pragma once

namespace brisko {

class PortReservation {
public:
    explicit PortReservation(int port);
    PortReservation(const PortReservation&) = delete;
    ~PortReservation();

private:
    int socket_;
};

}  // namespace brisko
