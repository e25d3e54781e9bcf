#include "QAXJomCatalogWindowRefresh.h"

#include <cstring>

#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"

// The catalog window is a class of this library; a build without it has no window to refresh.
#if __has_include("QAXCatalogWindow.h")
#include "QAXCatalogWindow.h"
#define QAXJOM_HAS_CATALOG_WINDOW 1
#endif

void QAXJomRefreshCatalogWindow(QAXICatalogChapter* iChapter) {
  QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout();
  QAXFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (!iChapter || !window || std::strcmp(window->IsA(), "QAXCatalogWindow") != 0)
    return;
#ifdef QAXJOM_HAS_CATALOG_WINDOW
  QAXICatalogQuery_var query(iChapter);
  QAXICatalogQueryResult* answer = !!query ? query->RunQuery(QAXUnicodeString(), 0) : nullptr;
  if (!answer)
    return;
  static_cast<QAXCatalogWindow*>(window)->OnChapterActivation(answer, 0);
  answer->Release();
#endif
}
