// Visitor of pointed features: a walk hands it, one by one, each feature that an attribute of a
// chapter, description, persistent query or keyword points to, with the whole pointing relation
// (pointing feature, its attribute access, the key of the pointing attribute, pointed feature), so
// that it can read the pointed feature or cut the relation. A plain class, not a component.
//
// AcceptsMore: true while the visitor takes further submissions.
// Submit: a negative result ends the walk with it; any other result lets the walk go on while
// AcceptsMore says so. The arguments are only borrowed for the call.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXISpecAttrAccess;
class QAXISpecAttrKey;
class QAXISpecObject;

class ExportedByQAXKelvory QAXPevPntdSpecObjVisitor {
public:
  QAXPevPntdSpecObjVisitor() = default;
  QAXPevPntdSpecObjVisitor(const QAXPevPntdSpecObjVisitor&) = default;
  QAXPevPntdSpecObjVisitor& operator=(const QAXPevPntdSpecObjVisitor&) = default;
  virtual ~QAXPevPntdSpecObjVisitor() = default;

  virtual bool AcceptsMore() const = 0;
  virtual HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                         QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) = 0;
};
