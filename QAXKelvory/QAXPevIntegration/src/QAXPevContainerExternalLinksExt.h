// The external links of a catalog (late type "catalogContainer"): a data extension answering
// QAXIExternalLinks through a TIE adapter kept by the container.
//
// ListExternalLinks appends, member by member in the container's order: the member's own link (a
// stored query; a plain description or a family description; a family member once resolved),
// then the link of a description's locally stored preview, then the links that the member lists
// itself (a chapter's supporting document). S_OK; E_FAIL at a null member, which ends the walk
// (what was appended stays, and the remaining members' references are released).
#pragma once

#include "QAXClassMacros.h"
#include "QAXEContExternalLinks.h"

class QAXPevContainerExternalLinksExt : public QAXEContExternalLinks {
  QAXDeclareClass;

public:
  QAXPevContainerExternalLinksExt() = default;

  HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) override;

protected:
  ~QAXPevContainerExternalLinksExt() override = default;
};
