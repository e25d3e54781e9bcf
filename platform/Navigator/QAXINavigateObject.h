// Navigation children of an object, as a navigation tree or the reorder command shows them.
// GetIdentificators: a new list owned by the caller; its first text is the object's label.
// GetChildren: a new list owned by the caller, in display order, or null for no children.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

extern const IID IID_QAXINavigateObject;

class QAXINavigateObject : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXListValQAXUnicodeString* GetIdentificators() = 0;
  virtual QAXListValQAXBaseUnknown_var* GetChildren() = 0;

protected:
  ~QAXINavigateObject() override;
};

typedef QAX_var<QAXINavigateObject> QAXINavigateObject_var;
