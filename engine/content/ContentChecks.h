#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/reflection/ContentContext.h"
#include "engine/reflection/ContentJson.h"

namespace tt {

class AssetDatabase;
class Node;

/// A check the validator runs on content files whose reader lives on a higher floor (the
/// clothing data, the sound recipes). It claims one file ("text/Clothjson.json") or every
/// .json file of a folder ("sound/"), relative to the content folder, and adds a problem
/// for each thing wrong in a file it is given.
struct ContentCheck {
  std::string path;
  std::function<void(const std::filesystem::path& file, AssetDatabase& assets,
                     std::vector<ContentProblem>& out)>
      run;
  /// Optional, once every scene and prefab is read: the assets they name, each where it
  /// is named (a clip's source, for one).
  std::function<void(const std::vector<AssetUse>& uses, AssetDatabase& assets,
                     std::vector<ContentProblem>& out)>
      checkUses;
  /// Optional, after each scene or prefab is built (nothing woken): its root nodes, for
  /// what only the built tree shows (which component sits on which node, with which
  /// children).
  std::function<void(const std::filesystem::path& file, const std::vector<Node*>& roots,
                     std::vector<ContentProblem>& out)>
      checkBuilt;
  bool Claims(const std::string& relative) const;
};

/// Runs a reader that reports through the log, and turns each error it logs (and a file
/// it finds unparseable, which would stop a run) into a problem of `file`. A read that
/// returns false with nothing logged still counts as one.
void CollectProblems(const std::filesystem::path& file, std::vector<ContentProblem>& out,
                     const std::function<bool()>& read);

/// Registers a check; call it at static initialisation, beside the reader it uses.
bool AddContentCheck(ContentCheck check);
const std::vector<ContentCheck>& ContentChecks();

}  // namespace tt
