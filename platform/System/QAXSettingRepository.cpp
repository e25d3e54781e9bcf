/*
 * Wraps one settings store in a reference-counted object: the factory opens the store under the
 * name plus a suffix, and the reading, writing and saving methods forward to it and pass its count
 * or result back unchanged.
 */
#include "QAXSettingRepository.h"

#include <cstring>

QAXSettingRepository* QAXSettingRepository::GetRepository(const char* iName, int) {
  if (!iName || !*iName)
    return nullptr;
  auto* repository = new QAXSettingRepository;
  if (!repository->_store.Open(std::string(iName) + ".settings")) {
    // The destructor is protected, so a failed open gives up the object through Release.
    repository->Release();
    return nullptr;
  }
  return repository;
}

int QAXSettingRepository::ReadSetting(const char* k, int* o, int n) {
  return _store.Read(k, o, n);
}
int QAXSettingRepository::ReadSetting(const char* k, QAXUnicodeString* o, int n) {
  return _store.Read(k, o, n);
}
int QAXSettingRepository::WriteSetting(const char* k, const int* v, int n) {
  return _store.Write(k, v, n);
}
int QAXSettingRepository::WriteSetting(const char* k, const QAXUnicodeString* v, int n) {
  return _store.Write(k, v, n);
}
HRESULT QAXSettingRepository::SaveRepository() {
  return _store.Save();
}

int QAXSettingRepository::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXSettingRepository") == 0)
    return 1;
  return QAXBaseUnknown::IsAKindOf(iName);
}
