// Internal to the store: the temporary file a save writes beside its target before renaming it.
// Its name is short whatever the target's ("." then a tag of the target's name, the process id
// and a counter), so a target of any valid name can be saved. While it exists, SIGTERM and
// SIGINT remove it before the process ends by them; a process killed otherwise leaves it, and the
// next save to the same target removes the temporary files of processes that no longer live
// (also those of the earlier "<target>.tmp-<pid>-<n>" form and their journals).
#pragma once

#include <string>

namespace qax::store {

class TemporaryFile {
public:
  // Creates the file exclusively, empty, with the permissions iMode (-1: the default). Throws
  // Failure (SaveFailed).
  TemporaryFile(const std::string& iTarget, int iMode);
  // Removes the file unless Kept.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return _path; }
  // The file was renamed over the target: nothing to remove any more.
  void Kept();

private:
  std::string _path;
  bool _kept = false;
};

// Removes the temporary files of dead processes left beside iTarget.
void RemoveStaleTemporaries(const std::string& iTarget);

// The tag of a target in its temporary files' names.
std::string TemporaryTag(const std::string& iTarget);

} // namespace qax::store
