#pragma once
#include <cstddef>
#include <functional>

namespace tt::test {

/// Runs `job` to its end on a thread whose stack holds `bytes`: code that makes a call for
/// each level of a deep tree runs out of it and brings the test program down.
void RunOnSmallStack(size_t bytes, const std::function<void()>& job);

}  // namespace tt::test
