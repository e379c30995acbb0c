#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tt::test {

/// The names of the events the keyed analytics service wrote to `dir`, in the order sent.
std::vector<std::string> KeyedEventNames(const std::filesystem::path& dir);

}  // namespace tt::test
