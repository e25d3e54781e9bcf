// Cut, copy and paste of one description (QAXICutAndPastable on "QAXCatalogDescription" and
// "QAXCatalogValue", BOA): the feature modeler's feature copy, except that after a chapter paste
// a description instantiated along a chain is plugged onto the pasted copy of its reference, so
// that it reads from the pasted chapter's features instead of the source chapter's.
#pragma once

#include "ObjectCCP_SPEC.h"
#include "QAXKelvoryRegistration.h"

class QAXCatalogDescriptionCCPImpl : public ObjectCCP_SPEC {
  QAXDeclareClass;

public:
  QAXCatalogDescriptionCCPImpl() = default;

  // 0 without a format; otherwise the base's answer.
  int Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat* iFormat,
             QAXListValQAXBaseUnknown_var* ioObjects) override;

protected:
  ~QAXCatalogDescriptionCCPImpl() override = default;
};
