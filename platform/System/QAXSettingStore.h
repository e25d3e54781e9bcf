// The text file behind a settings or preference repository. One line per key:
//   key = int:<n>[, int:<n>...]   or   key = text:"<escaped>"[, text:"..."]
// with \\ \" \n \t \r and \xHH as the escapes of a text; lines starting with "#" and blank
// lines are ignored. Reading never changes the file: a line that does not read is skipped
// (traced on "QAXSettings"), so its key reads as absent, and the file stays as it is until the
// repository is saved. Saving writes every key atomically (QAXAtomicWriteFile).
#pragma once

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

// The directory of the settings: the variable QAXUserSettingsPath (read at each call), else
// $HOME/.kelvory/settings; "" when neither is set.
std::string QAXGetUserSettingsDirectory();

class QAXSettingStore {
public:
  using Value = std::variant<int, QAXUnicodeString>;

  // Reads "<directory>/<iFileName>", making the directory when missing. False when the name is
  // not a plain file name, the directory cannot be made or the file exists but cannot be read.
  bool Open(const std::string& iFileName);

  // Values of the key that have the asked type, up to iCount, from the first; the count read.
  int Read(const char* iKey, int* oValues, int iCount) const;
  int Read(const char* iKey, QAXUnicodeString* oValues, int iCount) const;
  // Replaces the key's values; the count written, 0 for a key that cannot be stored (empty,
  // blanks, "=", control characters) or no values.
  int Write(const char* iKey, const int* iValues, int iCount);
  int Write(const char* iKey, const QAXUnicodeString* iValues, int iCount);

  HRESULT Save() const;

private:
  bool ParseLine(const std::string& iLine);
  static bool IsValidKey(const char* iKey);
  void Put(const std::string& iKey, std::vector<Value> iValues);

  std::string _path;
  std::vector<std::string> _order; // keys in first-seen order
  std::unordered_map<std::string, std::vector<Value>> _values;
};
