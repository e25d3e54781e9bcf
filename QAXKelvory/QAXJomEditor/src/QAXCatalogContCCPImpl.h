// Cut, copy and paste of the catalog container (QAXICutAndPastable on "catalogContainer", TIE):
// the feature modeler's container copy, plus the catalog's formats "QAXDescriptionFormat" and
// "QAXCtlgChapterFormat". A copied chapter takes along every chapter its descriptions lead to,
// each once. A chapter pastes only into an intermediate chapter whose own name and sub-chapter
// names differ from the pasted chapter's; a refusal throws a QAXInternalError of the catalog
// "CatalogErrorsExceptions" before anything is copied. The pasted chapter gets a description
// in its target; pasted descriptions are re-pointed to the copies of the features they were
// instantiated from. Lists of formats handed out are new; the caller deletes them.
#pragma once

#include "ImplementationCCP_SPEC.h"
#include "QAXKelvoryRegistration.h"

class QAXFormat;

class QAXCatalogContCCPImpl : public ImplementationCCP_SPEC {
  QAXDeclareClass;

public:
  QAXCatalogContCCPImpl() = default;

  QAXListPtrQAXFormat* ListExtractFormats() override;
  int BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                      const QAXListValQAXBaseUnknown_var* iBoundary,
                      const QAXFormat* iFormat) override;
  QAXListPtrQAXFormat* ListPasteFormats() override;
  QAXListValQAXBaseUnknown_var Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                     QAXListValQAXBaseUnknown_var* iTargets,
                                     const QAXFormat* iFormat) override;
  int Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat* iFormat,
             QAXListValQAXBaseUnknown_var* ioObjects) override;
  QAXListPtrQAXFormat* ListLinkFormats() override;
  QAXListPtrQAXFormat* ListRemoveFormats() override;

  // The registered format of that name, bound first when it is not yet; null when it cannot be.
  static const QAXFormat* CatalogFormat(const char* iName);

protected:
  ~QAXCatalogContCCPImpl() override = default;
};
