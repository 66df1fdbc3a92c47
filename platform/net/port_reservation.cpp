/*
 * Ties a bound TCP socket to the life of an object; closing the descriptor frees the port.
 */
#include "platform/net/port_reservation.h"

#include <cstdint>
#include <tuple>

#include <netinet/in.h>
#include <unistd.h>

namespace brisko {

// A failure only leaves the port unguarded.
PortReservation::PortReservation(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // Must come before bind. Linux lets a second socket bind the same port if both set this and
    // neither is listening yet.
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::ignore = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

PortReservation::~PortReservation() { close(socket_); }

}  // namespace brisko
