// A named repository of user settings, the file "<name>.settings" in the settings directory
// (QAXSettingStore.h). Values change in memory; SaveRepository writes them.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXSettingStore.h"

class QAXSettingRepository : public QAXBaseUnknown {
public:
  // A new repository read from its file (one reference for the caller); null when the name is
  // not usable as a file name or the store cannot be read or made. The access type is kept for
  // the callers' sake and changes nothing.
  static QAXSettingRepository* GetRepository(const char* iName, int iAccessType = 0);

  // The count of values read (at most iCount); 0 when absent or of the other type.
  int ReadSetting(const char* iKey, int* oValues, int iCount = 1);
  int ReadSetting(const char* iKey, QAXUnicodeString* oValues, int iCount = 1);
  // The count of values written (non-zero on success); not saved until SaveRepository.
  int WriteSetting(const char* iKey, const int* iValues, int iCount = 1);
  int WriteSetting(const char* iKey, const QAXUnicodeString* iValues, int iCount = 1);

  HRESULT SaveRepository();

  const char* IsA() const override { return "QAXSettingRepository"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXSettingRepository() override = default;

private:
  QAXSettingRepository() = default;
  QAXSettingStore _store;
};
