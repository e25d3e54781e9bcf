// Adapter base of the external-link listing of a container: a container extension derives from
// it and overrides ListExternalLinks. The base lists nothing and answers S_OK.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXEContExternalLinks : public QAXBaseUnknown {
public:
  QAXEContExternalLinks() = default;

  // Appends the container's links (QAXIExternalLink objects, one reference each) to ioLinks.
  virtual HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks);

protected:
  ~QAXEContExternalLinks() override = default;
};
