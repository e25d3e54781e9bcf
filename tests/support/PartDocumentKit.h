// Part documents for tests: a part made by New, with parameters and a design table on a text
// file of the test's directory, saved and reopened through the session.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXPartServices.h"
#include "QAXUnicodeString.h"

namespace kelvory::test {

// A new part document with one parameter per (type, name, value) row.
struct PartParameter {
  const char* type;
  const char* name;
  const char* value;
};

inline QAXDocument* NewPart(std::initializer_list<PartParameter> iParameters,
                            const char* iType = "QAXPart") {
  QAXDocument* part = nullptr;
  EXPECT_EQ(QAXDocumentServices::New(iType, part), S_OK);
  for (const PartParameter& p : iParameters) {
    QAXIFepParm* parm = QAXPartServices::AddParameter(part, p.type, p.name, p.value);
    EXPECT_NE(parm, nullptr) << p.name;
    if (parm)
      parm->Release();
  }
  return part;
}

// The design table of the text written to iFile in the directory, added to the part (one
// reference, or null).
inline QAXIDesignTable* AddTable(QAXDocument* iPart, const TempDir& iDir, const char* iFile,
                                 const std::string& iText) {
  const std::string path = iDir.File(iFile);
  WriteFile(path, iText);
  return QAXPartServices::AddDesignTable(iPart, QAXUnicodeString(path.c_str()), 0);
}

inline HRESULT SavePart(QAXDocument* iPart, const TempDir& iDir, const char* iFile) {
  return QAXDocumentServices::SaveAs(iPart, QAXUnicodeString(iDir.File(iFile).c_str()));
}

// Saves, removes and opens the document again; the reopened document, null on failure.
inline QAXDocument* Reopened(QAXDocument* iDocument) {
  const QAXUnicodeString path = iDocument->StorageName();
  if (FAILED(QAXDocumentServices::Save(iDocument)) ||
      FAILED(QAXDocumentServices::Remove(iDocument)))
    return nullptr;
  QAXDocument* reopened = nullptr;
  return SUCCEEDED(QAXDocumentServices::Open(path, reopened)) ? reopened : nullptr;
}

} // namespace kelvory::test
