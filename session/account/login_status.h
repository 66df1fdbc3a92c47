// Where the player stands with the backend.
#pragma once

namespace brisko {

enum class LoginStatus {
    LOGOUT = 0,
    LOGIN_LOCKING = 1,  // A login request is in flight.
    LOGIN = 2,
    TOKEN_EXPIRED = 3,  // The access token is gone, but a refresh token is held.
};

}  // namespace brisko
