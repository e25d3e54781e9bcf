// What a publisher or a command sends: a counted component whose class name is its kind
// (notification classes derive from it and answer their own name). A notification may carry
// one object, held with a reference.
#pragma once

#include "QAXBaseUnknown.h"

extern const IID IID_QAXNotification;

class QAXMetaClass;

class QAXNotification : public QAXBaseUnknown {
public:
  QAXNotification() = default;

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  // Carries iObject (a reference is taken; the previous object is released). Null carries none.
  void SetObject(QAXBaseUnknown* iObject);
  // The object carried, with one reference for the caller, or null.
  QAXBaseUnknown* GetObject() const;

  // The metaclass notification classes name as their base (made by the toolkit, which sits on
  // the object modeler).
  static QAXMetaClass* MetaObject();

  const char* IsA() const override { return "QAXNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXNotification() override;

private:
  QAXBaseUnknown* _object = nullptr;
};
