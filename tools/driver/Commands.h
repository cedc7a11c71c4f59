#pragma once

#include <string>
#include <string_view>

namespace orlena::driver {

class Driver;

/// Carries out one line of the command language that docs/driver.md describes, and returns its one line of
/// JSON. A bad command is an answer like any other.
std::string execute(Driver& driver, std::string_view line);

}  // namespace orlena::driver
