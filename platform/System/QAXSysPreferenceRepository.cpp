/*
 * Keeps one settings store whose writes go through to its file: WritePreference changes the store,
 * then Saved writes the whole store out and turns a failed save into 0. Reads are answered from
 * memory.
 */
#include "QAXSysPreferenceRepository.h"

#include <cstring>

QAXSysPreferenceRepository* QAXSysPreferenceRepository::GetPreferenceRepository(const char* iName) {
  if (!iName || !*iName)
    return nullptr;
  auto* repository = new QAXSysPreferenceRepository;
  if (!repository->_store.Open(std::string(iName) + ".prefs")) {
    repository->Release();
    return nullptr;
  }
  return repository;
}

int QAXSysPreferenceRepository::ReadPreference(const char* k, int* o, int n) {
  return _store.Read(k, o, n);
}
int QAXSysPreferenceRepository::ReadPreference(const char* k, QAXUnicodeString* o, int n) {
  return _store.Read(k, o, n);
}
int QAXSysPreferenceRepository::WritePreference(const char* k, const int* v, int n) {
  // A 0 from Write makes Saved leave the file alone; a count of 2 comes back as 2 once the save
  // has succeeded.
  return Saved(_store.Write(k, v, n));
}
int QAXSysPreferenceRepository::WritePreference(const char* k, const QAXUnicodeString* v, int n) {
  return Saved(_store.Write(k, v, n));
}

int QAXSysPreferenceRepository::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXSysPreferenceRepository") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}
