/*
 * Holds the settings in one static object, filled from the repository at the first request. A
 * separate flag only decides whether callers get that object or null, so its values survive being
 * made unavailable.
 */
#include "QAXJomSettings.h"

#include "QAXSettingRepository.h"

namespace {
bool& Unavailable() {
  static bool unavailable = false;
  return unavailable;
}
} // namespace

QAXJomSettings* QAXJomSettings::GetJomSettings(int) {
  static QAXJomSettings settings;
  // The static initialiser runs Load once; the comma expression merely gives it a value to store.
  static const bool loaded = (settings.Load(), true);
  (void)loaded;
  return Unavailable() ? nullptr : &settings;
}

void QAXJomSettings::Load() {
  *this = QAXJomSettings();
  QAXSettingRepository* repository = QAXSettingRepository::GetRepository("QAXJomSettings");
  if (!repository)
    return;
  repository->ReadSetting("IsItemNamesCheckActivate", &_itemNamesCheck);
  repository->ReadSetting("GetMinimizeDocumentAccessMode", &_minimizeAccess);
  repository->ReadSetting("AuthorisezModificationOfPartNumber", &_modifyPartNumber);
  // Read as an int, then narrowed: any non-zero value means true, and a failed read leaves the
  // default.
  int check = 0;
  if (repository->ReadSetting("GetCheckInOrvaneFirst", &check))
    _checkInOrvaneFirst = check != 0;
  repository->ReadSetting("GetResolvedComponentsPath", &_resolvedPath);
  repository->ReadSetting("GetResolvedComponentsMode", &_resolvedMode);
  repository->Release();
}

HRESULT QAXJomSettings::GetResolvedComponentsPath(QAXUnicodeString& oPath) const {
  oPath = _resolvedPath;
  return _resolvedPath.IsEmpty() ? E_FAIL : S_OK;
}

void QAXJomSettings::SetUnavailableForTests(bool iUnavailable) {
  Unavailable() = iUnavailable;
}

void QAXJomSettings::ReloadForTests() {
  bool unavailable = Unavailable();
  // GetJomSettings answers null while the flag is set, so it is lowered for the reload and then
  // restored.
  Unavailable() = false;
  GetJomSettings()->Load();
  Unavailable() = unavailable;
}
