#include "app/Validate.h"

#include "engine/base/Log.h"

namespace tt::app {

int RunValidation(const Options& options) {
  // The content validator plugs in here once the content module is part of the build.
  Log::Error("--validate: the content validator is not part of this build (content folder ",
             options.contentRoot, ")");
  return 2;
}

}  // namespace tt::app
