// The catalog side of an application that customises catalogs, on the late type named after the
// application: told when a chapter becomes a part family and when a member is made or updated,
// and asked to name the document of a resolved member. Implemented by the application's own
// library; the platform declares it and implements none. Results are the application's.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

class QAXDocument;

extern const IID IID_QAXILoxApplicationCatalog;

class QAXILoxApplicationCatalog : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // iChapter became a family of iDesignTable; iDocument holds the table (may be null).
  virtual HRESULT FamilyCreated(QAXBaseUnknown* iChapter, QAXDocument* iDocument,
                                QAXBaseUnknown* iDesignTable) = 0;
  // iDescription was made or updated, from iSource (may be null) at row iRow (0 when none).
  virtual HRESULT DescriptionUpdated(QAXBaseUnknown* iDescription, QAXBaseUnknown* iSource,
                                     int iRow) = 0;
  // May set iDocument's storage name for the resolved member iMember.
  virtual HRESULT NameResolvedDocument(QAXBaseUnknown* iMember, QAXDocument* iDocument) = 0;

protected:
  ~QAXILoxApplicationCatalog() override;
};

typedef QAX_var<QAXILoxApplicationCatalog> QAXILoxApplicationCatalog_var;
