// The catalog-services extension of a catalog document (late type "catalog"): an extension
// without data that answers QAXICatalogServices through a TIE adapter (contract in
// QAXICatalogServices.h).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXICatalogChapter;
class QAXListValQAXICatalogChapter_var;

class QAXECatalogServices : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXECatalogServices() = default;

  // Not answered yet: the walk it hands on to, over every chapter reached through sub-chapter
  // descriptions, belongs to the protected services, which lack it. E_NOTIMPL, list unchanged.
  HRESULT GetRecListOfChapters(QAXICatalogChapter& iChapter,
                               QAXListValQAXICatalogChapter_var& ioChapters);

protected:
  ~QAXECatalogServices() override = default;
};
