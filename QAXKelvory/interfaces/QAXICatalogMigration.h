// The migration of a catalog container written before catalog version 7, whose keyword values
// are attributes of the descriptions named after the keywords, to keyword-value features.
//
// Migrate converts every chapter of the container in list order and marks each converted chapter
// with version 7. S_FALSE, nothing done, when the root chapter is at version 7 or later; S_OK when
// every chapter was converted or needed nothing; E_FAIL when the container has no chapter factory,
// root chapter or chapter list, or when a chapter fails. The chapters converted before a failing
// one stay converted; the failing chapter keeps its previous version.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAX_var.h"

ExportedByQAXKelvory extern const IID IID_QAXICatalogMigration;

class ExportedByQAXKelvory QAXICatalogMigration : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT Migrate() = 0;

protected:
  ~QAXICatalogMigration() override = default;
};

typedef QAX_var<QAXICatalogMigration> QAXICatalogMigration_var;
