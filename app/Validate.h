#pragma once
#include "app/Options.h"

namespace tt::app {

/// `toytown --validate`: checks every scene and prefab under the content folder; the
/// exit code (0 when all is well).
int RunValidation(const Options& options);

}  // namespace tt::app
