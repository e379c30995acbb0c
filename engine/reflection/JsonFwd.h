#pragma once
#include <nlohmann/json_fwd.hpp>

// The JSON value type by name only: headers that pass JSON along include this, and only
// the files that read or write it include ContentJson.h (the whole library).

namespace tt {
using Json = nlohmann::json;
}  // namespace tt
