// The catalog user-interface settings: one process-wide object, read once from the setting
// repository "QAXJomSettings" on first use (keys named after the operations; absent or unreadable
// values keep their defaults). Tests set values through the setters, re-read the repository
// with ReloadForTests, or make the object unavailable.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXJomSettings {
public:
  // The settings object, without a reference (never released by the caller); null while made
  // unavailable for tests. The argument changes nothing.
  static QAXJomSettings* GetJomSettings(int iUnused = 0);

  int IsItemNamesCheckActivate() const { return _itemNamesCheck; }             // default 1
  int GetMinimizeDocumentAccessMode() const { return _minimizeAccess; }        // default 0
  int AuthorisezModificationOfPartNumber() const { return _modifyPartNumber; } // default 0
  bool GetCheckInOrvaneFirst() const { return _checkInOrvaneFirst; }           // default false
  // S_OK with the directory when one is set; E_FAIL and an empty text when none is.
  HRESULT GetResolvedComponentsPath(QAXUnicodeString& oPath) const;
  int GetResolvedComponentsMode() const { return _resolvedMode; } // bits 1, 2, 4; default 0

  void SetItemNamesCheckActivate(int iValue) { _itemNamesCheck = iValue; }
  void SetMinimizeDocumentAccessMode(int iValue) { _minimizeAccess = iValue; }
  void SetAuthorisezModificationOfPartNumber(int iValue) { _modifyPartNumber = iValue; }
  void SetCheckInOrvaneFirst(bool iValue) { _checkInOrvaneFirst = iValue; }
  void SetResolvedComponentsPath(const QAXUnicodeString& iPath) { _resolvedPath = iPath; }
  void SetResolvedComponentsMode(int iValue) { _resolvedMode = iValue; }

  static void SetUnavailableForTests(bool iUnavailable);
  // Back to the defaults, then the repository's values.
  static void ReloadForTests();

private:
  QAXJomSettings() = default;
  void Load();

  int _itemNamesCheck = 1;
  int _minimizeAccess = 0;
  int _modifyPartNumber = 0;
  bool _checkInOrvaneFirst = false;
  QAXUnicodeString _resolvedPath;
  int _resolvedMode = 0;
};
