// Factory of the workshop "CATALOGWorkshop" on the application frame. Its operations are those of
// QAXIGenericFactory (CanCreate, CreateObject); it adds none.
#pragma once

#include "QAXClassMacros.h"
#include "QAXIGenericFactory.h"
#include "QAXKelvoryExport.h"

ExportedByQAXKelvory extern const IID IID_QAXICATALOGWorkshopWorkshopFactory;

class ExportedByQAXKelvory QAXICATALOGWorkshopWorkshopFactory : public QAXIGenericFactory {
  QAXDeclareInterface

      protected : ~QAXICATALOGWorkshopWorkshopFactory() override = default;
};
