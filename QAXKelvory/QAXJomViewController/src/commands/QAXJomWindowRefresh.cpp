/*
 * Runs the chapter's query with an empty text and gives the result to the current catalog window,
 * provided that both the window and the chapter fit.
 */
#include "QAXJomWindowRefresh.h"

#include <cstring>

#include "QAXCatalogWindow.h"
#include "QAXFrmLayout.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"

void QAXJomRefreshCatalogWindow(QAXICatalogChapter* iChapter, bool iOnlyWithResult) {
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  QAXFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  // IsA is compared as an exact name, so a window class answering another name is skipped.
  if (!iChapter || !current || std::strcmp(current->IsA(), "QAXCatalogWindow") != 0)
    return;
  auto* window = dynamic_cast<QAXCatalogWindow*>(current);
  QAXICatalogQuery_var query(iChapter);
  if (!window || !query)
    return;
  QAXICatalogQueryResult* result = query->RunQuery(QAXUnicodeString(), 0);
  if (!result && iOnlyWithResult)
    return;
  window->OnChapterActivation(result, 0);
  if (result)
    result->Release();
}
