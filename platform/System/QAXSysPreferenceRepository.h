// A named repository of user preferences, the file "<name>.prefs" in the settings directory
// (QAXSettingStore.h). There is no save call: every write is saved at once.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXSettingStore.h"

class QAXSysPreferenceRepository : public QAXBaseUnknown {
public:
  // A new repository read from its file (one reference for the caller); null when the name is
  // not usable as a file name or the store cannot be read or made.
  static QAXSysPreferenceRepository* GetPreferenceRepository(const char* iName);

  // The count of values read (at most iCount); 0 when absent or of the other type.
  int ReadPreference(const char* iKey, int* oValues, int iCount = 1);
  int ReadPreference(const char* iKey, QAXUnicodeString* oValues, int iCount = 1);
  // The count of values written and saved; 0 when the key cannot be stored or the file cannot
  // be written (the value then stays in memory only).
  int WritePreference(const char* iKey, const int* iValues, int iCount = 1);
  int WritePreference(const char* iKey, const QAXUnicodeString* iValues, int iCount = 1);

  const char* IsA() const override { return "QAXSysPreferenceRepository"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXSysPreferenceRepository() override = default;

private:
  QAXSysPreferenceRepository() = default;
  int Saved(int iCount) { return iCount && SUCCEEDED(_store.Save()) ? iCount : 0; }
  QAXSettingStore _store;
};
