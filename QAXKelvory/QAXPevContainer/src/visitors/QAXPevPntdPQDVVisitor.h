// Wrapper that turns a walk over persistent queries into a walk over their default values: for
// each pointed query, (query, its access, key of "DefaultValues", default values) goes to the
// inner visitor. The inner visitor is the caller's and must outlive the wrapper.
#pragma once

#include "QAXPevPntdSpecObjVisitor.h"

class ExportedByQAXKelvory QAXPevPntdPQDVVisitor : public QAXPevPntdSpecObjVisitor {
public:
  explicit QAXPevPntdPQDVVisitor(QAXPevPntdSpecObjVisitor& iVisitor);
  QAXPevPntdPQDVVisitor(const QAXPevPntdPQDVVisitor&) = default;
  QAXPevPntdPQDVVisitor& operator=(const QAXPevPntdPQDVVisitor&) = default;
  ~QAXPevPntdPQDVVisitor() override;

  // The inner visitor's.
  bool AcceptsMore() const override;
  // The inner visitor's result; S_OK, nothing submitted, when the query's default values are
  // unset or the inner visitor accepts no more; a pointed feature that is not a persistent query
  // is skipped (soft check) with S_OK. E_FAIL without attribute access or key, or for a null
  // object; a default-values feature that is not a description answers that failure.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;

private:
  QAXPevPntdSpecObjVisitor* _pVisitor;
};
