// Appends every pointed feature as a persistent query to the caller's list, duplicates included;
// always accepts more. The list is the caller's and must outlive the filler.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class QAXListValQAXICatalogPersistentQuery_var;

class ExportedByQAXKelvory QAXPevPntdPQListFiller : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntdPQListFiller(QAXListValQAXICatalogPersistentQuery_var& ioListOfPQ);
  QAXPevPntdPQListFiller(const QAXPevPntdPQListFiller&) = default;
  QAXPevPntdPQListFiller& operator=(const QAXPevPntdPQListFiller&) = default;
  ~QAXPevPntdPQListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending; a pointed feature that is not a persistent query answers the failure of
  // that request, which ends the walk, and nothing is appended.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXListValQAXICatalogPersistentQuery_var* _pListOfPQ;
};
