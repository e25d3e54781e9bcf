// The frame's transition into the catalog workshop (late type "CATALOGWorkshop_trans"), bound to
// documents of type "catalog"; the adapter's transition unchanged.
#pragma once

#include "QAXExtIWorkbenchTransition.h"
#include "QAXKelvoryRegistration.h"

class QAXCatalogTransition : public QAXExtIWorkbenchTransition {
  QAXDeclareClass;

public:
  QAXCatalogTransition();

  int DoTransition(const QAXString& iFrom, const QAXString& iTo, const QAXString& iDocumentType,
                   const QAXString& iOther) override;

protected:
  ~QAXCatalogTransition() override;
};
