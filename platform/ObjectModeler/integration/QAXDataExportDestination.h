// Where QAXIDataObject::WriteData writes: a file path, or none.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDataExportDestination {
public:
  QAXDataExportDestination() = default;
  explicit QAXDataExportDestination(const QAXUnicodeString& iPath) : _path(iPath), _hasPath(true) {}
  virtual ~QAXDataExportDestination() = default;

  // S_OK with the path; E_FAIL (oPath untouched) when the destination has none.
  virtual HRESULT GetPath(QAXUnicodeString& oPath) const {
    if (!_hasPath)
      return E_FAIL;
    oPath = _path;
    return S_OK;
  }

private:
  QAXUnicodeString _path;
  bool _hasPath = false;
};
