/*
 * Runs the content validator over the chosen content folder, reporting to standard output.
 */
#include "app/Validate.h"

#include <iostream>

#include "engine/content/Validator.h"

namespace tt::app {

int RunValidation(const Options& options) { return RunValidator(options.contentRoot, std::cout); }

}  // namespace tt::app
