// QAXIVisu of query results (late type "QAXCatalogQueryResult").
#pragma once

#include "QAXCatalogQueryResultVisu.h"
#include "QAXKelvoryRegistration.h"

class QAXCatalogQueryResultVisuExt : public QAXCatalogQueryResultVisu {
  QAXDeclareClass;

public:
  QAXCatalogQueryResultVisuExt() = default;

protected:
  ~QAXCatalogQueryResultVisuExt() override = default;
};
