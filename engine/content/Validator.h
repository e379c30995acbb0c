#pragma once
#include <filesystem>
#include <ostream>
#include <vector>

#include "engine/reflection/ContentContext.h"

namespace tt {

class AssetDatabase;

/// Loads every scene and prefab of the content folder in a scratch world (nothing is
/// awoken) and returns each unknown type, field, path, asset, prefab or binding, and
/// every file that does not parse.
std::vector<ContentProblem> ValidateContent(AssetDatabase& assets);
/// `toytown --validate`: prints each problem and a summary; 0 when there is none.
int RunValidator(const std::filesystem::path& contentRoot, std::ostream& out);

}  // namespace tt
