// The parameter factory of the catalog "Literals.feat" opened in a container: it makes the
// parameters in that container.
#pragma once

#include "QAXFepFeatureFactory.h"

class QAXFepLiteralsCatalogFactory final : public QAXFepFeatureFactory {
  QAXDeclareClass;

protected:
  ~QAXFepLiteralsCatalogFactory() override;
  QAXSpecContainer* Container() override;
};
