// Makes containers in a document (answered by the document's compound container).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIFactoryOfContainers;

class QAXIFactoryOfContainers : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // A new container of that type and name, queried for the interface by name (one reference);
  // null for an unknown type, a name already used or an interface the container lacks.
  virtual QAXBaseUnknown* CreateContainer(const char* iName, const char* iInterfaceName,
                                          const char* iType) = 0;

protected:
  ~QAXIFactoryOfContainers() override;
};

typedef QAX_var<QAXIFactoryOfContainers> QAXIFactoryOfContainers_var;
