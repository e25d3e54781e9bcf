// Registration block of the workshop module: the catalog workshop, its factory on the frame and
// the transition into it.
#include "CATALOGWorkshop.h"
#include "CATALOGWorkshopFactory.h"
#include "QAXCatalogTransition.h"
#include "QAXICATALOGWorkshopWorkshopFactory.h"
#include "QAXIWorkbenchTransition.h"
#include "QAXIWorkshop.h"
#include "QAXKelvoryRegistration.h"

QAXKelvoryRow(CATALOGWorkshop, QAXIWorkshop, TIE);
QAXKelvoryRow(CATALOGWorkshopFactory, QAXICATALOGWorkshopWorkshopFactory, TIE);
QAXKelvoryRow(QAXCatalogTransition, QAXIWorkbenchTransition, TIE);
