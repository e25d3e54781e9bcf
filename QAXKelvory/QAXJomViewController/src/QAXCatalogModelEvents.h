// The model events of chapters, descriptions, query results and the catalog container: the
// platform's adapter as it stands, through a TIE adapter of QAXIModelEvents. Views subscribe to
// an object's dispatcher; a chapter connected to its descriptions hears their events too.
#pragma once

#include "QAXExtIModelEvents.h"
#include "QAXKelvoryRegistration.h"

class QAXCatalogModelEvents : public QAXExtIModelEvents {
  QAXDeclareClass;

public:
  QAXCatalogModelEvents() = default;

protected:
  ~QAXCatalogModelEvents() override = default;
};
