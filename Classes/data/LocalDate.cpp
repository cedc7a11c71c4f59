/*
 * Formats times in the local time zone: 7 March 2026 with "." as separator becomes "2026.03.07".
 */
#include "data/LocalDate.h"

#include <fmt/chrono.h>

namespace orlena {

std::string localDate(std::time_t time, std::string_view separator) {
    return fmt::format("{1:%Y}{0}{1:%m}{0}{1:%d}", separator, fmt::localtime(time));
}

std::string localStamp(std::time_t time) {
    return fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(time));
}

}  // namespace orlena
