/*
 * Parses the command line and runs the app; bad options print the error and usage, exiting with 2.
 */
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = tt::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "toytown: %s\n\n%s", error.c_str(), tt::app::UsageText());
    return 2;
  }
  return tt::app::Run(*options);
}
