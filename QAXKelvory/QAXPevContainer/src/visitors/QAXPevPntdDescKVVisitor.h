// Wrapper that turns a walk over descriptions into a walk over their keyword values: each
// pointed description's "KeywordsValues" is walked with the inner visitor. The inner visitor is
// the caller's and must outlive the wrapper.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class ExportedByQAXKelvory QAXPevPntdDescKVVisitor : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntdDescKVVisitor(QAXPevPntdSpecObjVisitor& iVisitor);
  QAXPevPntdDescKVVisitor(const QAXPevPntdDescKVVisitor&) = default;
  QAXPevPntdDescKVVisitor& operator=(const QAXPevPntdDescKVVisitor&) = default;
  ~QAXPevPntdDescKVVisitor() override;

  // The inner visitor's.
  bool AcceptsMore() const override;
  // The result of the keyword-value walk; S_OK, nothing done, when the inner visitor accepts no
  // more; a pointed feature that is not a description is skipped (soft check) with S_OK.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXPevPntdSpecObjVisitor* _pVisitor;
};
