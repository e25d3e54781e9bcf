// The short name of a catalog document's type (late type "CatalogDocument"): a BOA extension
// without data whose GetDocAlias answers "catalog".
#pragma once

#include "QAXIDocAlias.h"

class QAXCATALOGDocAliasExt : public QAXIDocAlias {
  QAXDeclareClass;

public:
  QAXCATALOGDocAliasExt() = default;

  QAXUnicodeString GetDocAlias() override;

protected:
  ~QAXCATALOGDocAliasExt() override = default;
};
