#include "data/LocalDate.h"

#include <fmt/core.h>

namespace orlena {

std::string localDate(std::time_t time, std::string_view separator) {
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{1}{0}{2:02}{0}{3:02}", separator, local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday);
}

}  // namespace orlena
