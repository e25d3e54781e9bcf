// The part feature of a part or shape document (start-up "QAXPartFeature" of "PartModel.feat"):
// a code extension answering
//   - QAXIPrtPart: IsUpToDate is 0 while a design table of the part has a current configuration
//     whose cells its associated parameters do not hold; Update re-applies those configurations
//     (formulas recompute as their inputs change);
//   - QAXIParmPublisher: its children are its parameters ("Parameters"), then its relations
//     ("Relations"), in order; Append puts a parameter into the first list and any other feature
//     into the second, making the part its father; RemoveChild takes a child out and removes it
//     from the document;
//   - QAXIMuiPartModelEventManagement: each notification is recorded (QAXPartModelEventLog).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIContainer.h"
#include "QAXListValQAXISpecObject_var.h"

class QAXIVisitor;

class QAXPartFeatureExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  int IsUpToDate();
  HRESULT Update();
  QAXBaseUnknown* GetProduct();

  HRESULT Append(const QAXISpecObject_var& iChild);
  HRESULT RemoveChild(const QAXISpecObject_var& iChild);
  void GetDirectChildren(const char* iInterfaceName, QAXListValQAXISpecObject_var& ioChildren);
  void GetAllChildren(const char* iInterfaceName, QAXListValQAXISpecObject_var& ioChildren);
  unsigned char AllowUserAppend() const;
  QAXIContainer_var GetContainer();
  HRESULT VisitChildren(QAXIVisitor* iVisitor, int iRecursive);

  HRESULT NotifyPartModified(QAXBaseUnknown* iObject);

protected:
  ~QAXPartFeatureExt() override;
};
