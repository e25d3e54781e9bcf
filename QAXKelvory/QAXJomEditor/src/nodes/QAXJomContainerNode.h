// Navigation children and label of the catalog container (a BOA extension of
// "catalogContainer"): one child, the first chapter of its chapter factory's list, as its
// QAXINavigateObject handle (an empty list, never null, without chapters); the label is the
// container's alias (an empty list without QAXIAlias).
#pragma once

#include "QAXINavigateObject.h"

class QAXJomContainerNode : public QAXINavigateObject {
  QAXDeclareClass;

public:
  QAXJomContainerNode();

  QAXListValQAXUnicodeString* GetIdentificators() override;
  QAXListValQAXBaseUnknown_var* GetChildren() override;

protected:
  ~QAXJomContainerNode() override;
};
