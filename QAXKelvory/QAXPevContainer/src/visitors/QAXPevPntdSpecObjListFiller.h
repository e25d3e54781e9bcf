// Appends every pointed feature to the caller's list, duplicates included; always accepts more.
// The list is the caller's and must outlive the filler; a copy of the filler fills the same list.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class QAXISpecObject;
class QAXListValQAXISpecObject_var;

class ExportedByQAXKelvory QAXPevPntdSpecObjListFiller : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntdSpecObjListFiller(QAXListValQAXISpecObject_var& ioListOfSpecObj);
  QAXPevPntdSpecObjListFiller(const QAXPevPntdSpecObjListFiller&) = default;
  QAXPevPntdSpecObjListFiller& operator=(const QAXPevPntdSpecObjListFiller&) = default;
  ~QAXPevPntdSpecObjListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending; a filler without its list stops the program.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXListValQAXISpecObject_var* _pListOfSpecObj;
};
