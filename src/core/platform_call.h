// Calls into the platform with the error-location code set around them, so that a crash inside
// names the driver it happened in.
#pragma once

#include <type_traits>

#include "platform/shell.h"

// Runs `call` with ErrorTrapperActivity = `location`, then back to the game's 0.
template <typename Call>
auto CallPlatform(ErrorLocation location, Call&& call) {
    ErrorTrapperActivity = location;
    if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
        call();
        ErrorTrapperActivity = ErrorLocationGame;
    } else {
        auto result = call();
        ErrorTrapperActivity = ErrorLocationGame;
        return result;
    }
}
