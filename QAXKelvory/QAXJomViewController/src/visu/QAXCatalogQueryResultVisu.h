// The representation of a query result in the icons view: a bag of the cells of the
// descriptions of its preview range, each placed by its position in that range.
#pragma once

#include "QAXExtIVisu.h"
#include "QAXKelvoryExport.h"

class ExportedByQAXKelvory QAXCatalogQueryResultVisu : public QAXExtIVisu {
public:
  QAXCatalogQueryResultVisu();

  QAXRep* BuildRep() override;
  // The highlight look of the picked description's cell, through the visualisation manager.
  HRESULT BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath) override;
  void UnreferenceRep() override;

protected:
  ~QAXCatalogQueryResultVisu() override;
};
