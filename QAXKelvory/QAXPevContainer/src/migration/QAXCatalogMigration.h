// The migration of a catalog container (late type "catalogContainer") from keyword values kept
// as attributes of the descriptions to keyword-value features: a BOA data extension that holds
// no state of its own (contract in QAXICatalogMigration.h); every call works on the container
// it extends.
//
// A chapter is converted when it was made from a start-up of a feature catalog and its default
// values carry a version below 7 (none counts as 5). Its default values get one keyword-value
// feature per keyword, which the descriptions made from them inherit; the old values of the
// default values, of the family default values and of every description are then written into
// their keyword values, and the old attributes of the default values (all but "Name") go.
//
// Sound behaviour where the old conversion lost data: reals travel with 17 significant digits;
// a magnitude travels in the keyword's unit; a failure while the descriptions are converted
// puts the chapter's previous version back, so it is still read in the old storage; an old
// attribute already missing from the default values is passed over; the catalog version kept
// by the chapter and description extensions of a converted chapter is read again afterwards.
#pragma once

#include "QAXICatalogMigration.h"

class QAXCatalogMigration : public QAXICatalogMigration {
  QAXDeclareClass;

public:
  QAXCatalogMigration() = default;

  HRESULT Migrate() override;

protected:
  ~QAXCatalogMigration() override = default;
};
