/*
 * Short helpers for building replies with picojson, whose numbers are doubles: integers are exact
 * up to 2^53.
 */
#pragma once

#include <picojson.h>

#include <cstdint>
#include <utility>

namespace orlena::server {

using Json = picojson::value;

inline Json number(std::int64_t integer) {
    return Json(static_cast<double>(integer));
}

inline Json object(picojson::object members = {}) {
    return Json(std::move(members));
}

}  // namespace orlena::server
