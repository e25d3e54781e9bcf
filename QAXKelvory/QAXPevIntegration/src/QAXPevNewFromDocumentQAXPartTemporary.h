// What a NewFrom copy of a part takes along: an extension, without data, of the late type
// "QAXPart_ForCatalog" behind two TIEs, QAXICatalogNewFromDocument and the marker
// QAXICatalogResolveEnable (part-family members of parts can be resolved).
//   - GetNewFromMode: 1, S_OK.
//   - FilterDocumentsToCopy: the first identifier, then every later one of type "QAXShape" (null
//     entries skipped); S_OK.
//   - FilterPathsToCopy: the first path, then every later path ending with ".QAXShape"; S_OK.
#pragma once

#include "QAXECatalogNewFromDocument.h"
#include "QAXClassMacros.h"
#include "QAXListPtrQAXIDocId.h"
#include "QAXListValQAXUnicodeString.h"

class QAXICatalogDescription;

class QAXPevNewFromDocumentQAXPartTemporary : public QAXECatalogNewFromDocument {
  QAXDeclareClass;

public:
  QAXPevNewFromDocumentQAXPartTemporary();

  HRESULT GetNewFromMode(QAXICatalogDescription* iDescription, int& oMode) override;
  HRESULT FilterDocumentsToCopy(QAXICatalogDescription* iDescription,
                                const QAXListPtrQAXIDocId& iDocIds,
                                QAXListPtrQAXIDocId& oDocIds) override;
  HRESULT FilterPathsToCopy(QAXICatalogDescription* iDescription,
                            const QAXListValQAXUnicodeString& iPaths,
                            QAXListValQAXUnicodeString& oPaths) override;

protected:
  ~QAXPevNewFromDocumentQAXPartTemporary() override;
};
