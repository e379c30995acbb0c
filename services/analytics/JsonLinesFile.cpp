/*
 * Appends records under a lock, opening the file anew for each one.
 */
#include "services/analytics/JsonLinesFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace tt {

bool JsonLinesFile::Append(const nlohmann::json& record) {
  std::lock_guard lock(mutex_);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out) out << record.dump() << '\n';
  // Tested again after writing, so a failed open and a failed write share the error path.
  if (out) return true;
  if (!reportedFailure_) Log::Error("cannot write events to ", path_.string());
  reportedFailure_ = true;
  return false;
}

}  // namespace tt
