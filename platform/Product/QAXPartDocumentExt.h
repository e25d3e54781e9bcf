// What part, shape and product documents (late types "QAXPart", "QAXShape", "QAXProduct")
// answer, a code extension of each:
//   - QAXInit: a new document gets its root container "QAXPrtCont" (with "Literals.feat" and
//     "PartModel.feat" open) holding one part with its product, or, in a product document, one
//     product; otherwise Init does nothing. GetRootContainer answers the root container for
//     "QAXIPrtContainer" only (one reference), null for any other interface name;
//   - QAXIDocRoots: the part first (a product document: its product), one reference each;
//   - QAXIContainerOfDocument: the root container, one reference;
//   - QAXIExternalLinks: one link (QAXPartShapeLink) per document held in the part's "Shapes".
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXDocument;
class QAXIContainer;

class QAXPartDocumentExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  void Init(bool iDestroyExistingData);
  QAXBaseUnknown* GetRootContainer(const char* iInterfaceName);

  QAXListValQAXBaseUnknown_var* GetDocRoots();
  void SetRoot(QAXBaseUnknown_var iRoot);

  QAXIContainer* GetSpecContainer();

  HRESULT ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks);

protected:
  ~QAXPartDocumentExt() override;

private:
  QAXDocument* Document();
};
