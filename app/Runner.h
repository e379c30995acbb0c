#pragma once
#include "app/Options.h"

namespace tt::app {

/// Runs the program as the options say; the process exit code.
int Run(const Options& options);

}  // namespace tt::app
