// The editor of a part, shape or product document (late types "QAXPart", "QAXShape",
// "QAXProduct"): a code extension answering QAXIEditor with the document's open editor, one
// reference for the caller, or null while the document has none.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXFrmEditor;

class QAXFrmPartEditorExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXFrmEditor* GetEditor();

protected:
  ~QAXFrmPartEditorExt() override;
};
