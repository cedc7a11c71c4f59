/*
 * Asks the System service instead of reading the clock directly.
 */
#include "framework/Engine.h"

#include "platform/app/System.h"

namespace orlena {

std::time_t currentTime() {
    return std::chrono::system_clock::to_time_t(service<System>().now());
}

}  // namespace orlena
