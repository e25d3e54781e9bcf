// A container: the document's compound container (its members are the document's containers),
// a feature container (its members are features, in creation order) or an opened feature catalog
// (its members are its start-ups).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXSeqOfBaseUnknown.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIContainer;

class QAXIContainer : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The members answering the interface, in member order, each with one reference: a new list
  // the caller deletes (empty for an unknown interface name).
  virtual QAXListValQAXBaseUnknown_var* ListMembers(const char* iInterfaceName) = 0;
  // Appends every member answering the interface, each with one reference the caller releases.
  // S_OK; E_FAIL on a dead container.
  virtual HRESULT ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) = 0;
  // The first member of that name (feature or container name) answering the interface, with one
  // reference. E_FAIL and *oMember null when there is none.
  virtual HRESULT FindMember(const QAXUnicodeString& iName, const IID& iIID, void** oMember) = 0;

protected:
  ~QAXIContainer() override;
};

typedef QAX_var<QAXIContainer> QAXIContainer_var;
