// An instantiation handler: puts the item that a catalog link names into the user's current
// context. Implemented by other libraries, on objects whose late type is a workbench or workshop
// name followed by "_init", a document type followed by "_ForCatalog", or on features; this
// library only calls it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

class QAXICatalogBrowser;
class QAXICatalogLink;

ExportedByQAXKelvory extern const IID IID_QAXICatalogInstantiation;

class ExportedByQAXKelvory QAXICatalogInstantiation : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // iBrowser may be null; iLinkMode (1 instantiate, 0 instantiated copy) and iFlag are the
  // caller's, passed on unchanged. The caller presets ioNotDone to 0; a handler that leaves it
  // non-zero declines the link, whatever it answers. The handler keeps no reference to the link.
  virtual HRESULT InstantiateLink(const QAXICatalogLink* iLink, const QAXICatalogBrowser* iBrowser,
                                  int iLinkMode, int iFlag, int& ioNotDone) = 0;

protected:
  ~QAXICatalogInstantiation() override = default;
};

typedef QAX_var<QAXICatalogInstantiation> QAXICatalogInstantiation_var;
