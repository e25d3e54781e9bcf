/*
 * Runs an empty query on the chapter and hands the answer to the current window.
 */
#include "QAXJomCatalogWindowRefresh.h"

#include <cstring>

#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQuery.h"
#include "QAXCatalogWindow.h"
#include "QAXICatalogQueryResult.h"

void QAXJomRefreshCatalogWindow(QAXICatalogChapter* iChapter) {
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  QAXFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  // The exact class name match is what makes the static_cast below valid; a window whose name
  // differs is skipped.
  if (!iChapter || !window || std::strcmp(window->IsA(), "QAXCatalogWindow") != 0)
    return;
  QAXICatalogQuery_var query(iChapter);
  QAXICatalogQueryResult* answer = !!query ? query->RunQuery(QAXUnicodeString(), 0) : nullptr;
  if (!answer)
    return;
  static_cast<QAXCatalogWindow*>(window)->OnChapterActivation(answer, 0);
  answer->Release();
}
