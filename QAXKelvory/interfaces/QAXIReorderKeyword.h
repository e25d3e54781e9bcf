// Reordering of a chapter's keywords ("Keywords"), with QAXINavigateObjectMove's operations:
// CanMove answers 0 whatever the arguments; Move and Sort take positions from 1 in the caller's
// list of children and update it; GetSortCriteria replaces the list by the criteria. Sort
// refuses (E_FAIL, nothing changed) a criterion that GetSortCriteria does not list.
#pragma once

#include "QAXINavigateObjectMove.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"

ExportedByQAXKelvory extern const IID IID_QAXIReorderKeyword;

class ExportedByQAXKelvory QAXIReorderKeyword : public QAXINavigateObjectMove {
  QAXDeclareInterface;

protected:
  ~QAXIReorderKeyword() override = default;
};
