/*
 * Represents a query result as a bag holding one cell for each description in the preview range.
 * BuildRep numbers the descriptions and has the visualization manager build their cells;
 * highlighting is likewise passed on to the next representation along the path. The result itself
 * adds no drawing of its own.
 */
#include "QAXCatalogQueryResultVisu.h"

#include "QAX2DBagRep.h"
#include "QAXCatalogQueryResult.h"
#include "QAXCatalogQueryResultVisuExt.h"
#include "QAXICatalogQueryResult.h"
#include "QAXICatalogVisu.h"
#include "QAXModelIdentificator.h"
#include "QAXRepPath.h"
#include "QAXSysAssert.h"
#include "QAXVisManager.h"
#include "TIE_QAXIVisu.h"

QAXKelvoryClass(QAXCatalogQueryResultVisuExt, 2, QAXExtIVisu, "QAXCatalogQueryResult");
QAXImplementTIE(QAXIVisu, QAXCatalogQueryResultVisuExt, 7);

QAXCatalogQueryResultVisu::QAXCatalogQueryResultVisu() = default;

QAXCatalogQueryResultVisu::~QAXCatalogQueryResultVisu() = default;

QAXRep* QAXCatalogQueryResultVisu::BuildRep() {
  auto* bag = new QAX2DBagRep();
  QAXVisManager* manager = QAXVisManager::GetVisManager();
  QAXICatalogQueryResult_var result(static_cast<QAXBaseUnknown*>(this));
  if (!manager || !result)
    return bag;
  QAXListValQAXICatalogDescription_var* list = result->AsAList();
  if (!list)
    return bag;
  int first = 1;
  int last = list->Size();
  auto* impl = dynamic_cast<QAXCatalogQueryResult*>(GetImpl());
  if (QAXCheck(impl != nullptr)) {
    first = impl->GetFirstPreviewIdx();
    last = impl->GetLastPreviewIdx();
  }
  // The range may run past the list, hence both limits. With range 11 to 20 and 15 descriptions,
  // items 11 to 15 get indexes 1 to 5 and a count of 10. The index is set before the cell is built
  // because the icon cell computes its place from it.
  for (int i = first; i <= last && i <= list->Size(); ++i) {
    QAXICatalogDescription_var description = (*list)[i];
    QAXICatalogVisu_var visu(description);
    if (!visu)
      continue;
    visu->SetPreviewCount(last - first + 1);
    visu->SetPreviewIdx(i - first + 1);
    QAXRep* cell = manager->BuildRep(QAXModelIdentificator(description));
    if (auto* cell2D = dynamic_cast<QAX2DRep*>(cell))
      bag->AddChild(cell2D);
    if (cell)
      cell->Release();
  }
  delete list;
  return bag;
}

HRESULT QAXCatalogQueryResultVisu::BuildHighlightLook(QAXRep*, QAXPathElement* iPath,
                                                      QAXRepPath* oPath) {
  QAXVisManager* manager = QAXVisManager::GetVisManager();
  if (!manager)
    return S_OK;
  // With no further representation on the path, the output is emptied, so the result as a whole
  // gets no highlight.
  if (QAXRep* next = manager->FindNextRep(iPath))
    return manager->BuildHighlightLook(next, iPath, oPath);
  if (oPath)
    oPath->Empty();
  return S_OK;
}

void QAXCatalogQueryResultVisu::UnreferenceRep() {
  QAXExtIVisu::UnreferenceRep();
}
