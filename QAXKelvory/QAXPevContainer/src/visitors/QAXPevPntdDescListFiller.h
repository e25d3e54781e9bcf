// Appends every pointed feature as a description to the caller's list, duplicates included;
// always accepts more. The list is the caller's and must outlive the filler.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class QAXListValQAXICatalogDescription_var;

class ExportedByQAXKelvory QAXPevPntdDescListFiller : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntdDescListFiller(QAXListValQAXICatalogDescription_var& ioListOfDesc);
  QAXPevPntdDescListFiller(const QAXPevPntdDescListFiller&) = default;
  QAXPevPntdDescListFiller& operator=(const QAXPevPntdDescListFiller&) = default;
  ~QAXPevPntdDescListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending; a pointed feature that is not a description answers the failure of
  // that request, which ends the walk, and nothing is appended.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXListValQAXICatalogDescription_var* _pListOfDesc;
};
