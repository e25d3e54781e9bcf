#include "QAXECatalogServices.h"

#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICatalogServices.h"

QAXKelvoryClass(QAXECatalogServices, 3, QAXBaseUnknown, "catalog");
QAXImplementTIE(QAXICatalogServices, QAXECatalogServices, 6);

HRESULT QAXECatalogServices::GetRecListOfChapters(QAXICatalogChapter&,
                                                  QAXListValQAXICatalogChapter_var&) {
  return E_NOTIMPL;
}
