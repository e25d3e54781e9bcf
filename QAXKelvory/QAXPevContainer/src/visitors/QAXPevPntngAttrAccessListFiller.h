// Records every submitted relation: a new QAXPevPntngAttrAccess per submission, appended to the
// caller's list, duplicates included; always accepts more. The records belong to the caller,
// who deletes them; the list must outlive the filler.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class QAXListPtrQAXPevPntngAttrAccess;

class ExportedByQAXKelvory QAXPevPntngAttrAccessListFiller : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntngAttrAccessListFiller(
      QAXListPtrQAXPevPntngAttrAccess& ioListOfPntngAttrAccess);
  QAXPevPntngAttrAccessListFiller(const QAXPevPntngAttrAccessListFiller&) = default;
  QAXPevPntngAttrAccessListFiller& operator=(const QAXPevPntngAttrAccessListFiller&) = default;
  ~QAXPevPntngAttrAccessListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending; a filler without its list stops the program.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXListPtrQAXPevPntngAttrAccess* _pListOfPntngAttrAccess;
};
