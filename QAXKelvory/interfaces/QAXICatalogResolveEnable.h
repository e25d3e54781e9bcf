// Marker, without operations, of the document types whose part-family members can be resolved;
// asked of the transient object of late type <document type> + "_ForCatalog".
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogResolveEnable;

class ExportedByQAXKelvory QAXICatalogResolveEnable : public QAXBaseUnknown {
  QAXDeclareInterface;

protected:
  ~QAXICatalogResolveEnable() override = default;
};
