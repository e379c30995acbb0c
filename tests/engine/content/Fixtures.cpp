/*
 * Creates and removes the temporary content folder, and registers the two test components so that
 * content files can name them.
 */
#include "tests/engine/content/Fixtures.h"

#include <fstream>
#include <random>

namespace tt::test {

ContentDir::ContentDir() {
  std::random_device rd;
  root_ = std::filesystem::temp_directory_path() /
          ("tt-content-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(root_);
}

ContentDir::~ContentDir() {
  // With an error code a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void ContentDir::Write(const std::string& relative, const std::string& text) const {
  auto path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete when Write
  // returns.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace tt::test

using tt::test::Probe;
using tt::test::Receiver;
TT_REGISTER_COMPONENT(Probe);
TT_REGISTER_COMPONENT(Receiver);
