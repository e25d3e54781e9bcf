/*
 * Registers the catalog services extension and its interface adapter, and answers the chapter
 * listing by wrapping the caller's list in a filler visitor that it hands to the protected
 * services.
 */
#include "QAXECatalogServices.h"

#include "QAXCatalogProtectedServices.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevPntdChapterListFiller.h"
#include "TIE_QAXICatalogServices.h"

QAXKelvoryClass(QAXECatalogServices, 3, QAXBaseUnknown, "catalog");
QAXImplementTIE(QAXICatalogServices, QAXECatalogServices, 6);

HRESULT QAXECatalogServices::GetRecListOfChapters(QAXICatalogChapter& iChapter,
                                                  QAXListValQAXICatalogChapter_var& ioChapters) {
  QAXPevPntdChapterListFiller filler(ioChapters);
  return QAXCatalogProtectedServices::GetRecListOfChapters(iChapter, filler);
}
