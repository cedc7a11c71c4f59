#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace orlena {

/// The local date of `time` as year, two-digit month and two-digit day, with `separator` between them.
std::string localDate(std::time_t time, std::string_view separator);

/// The local date and time of day as fourteen digits, from the year to the second.
std::string localStamp(std::time_t time);

}  // namespace orlena
