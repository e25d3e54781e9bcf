/*
 * Decides which documents follow a part into a NewFrom copy. The same rule is applied twice, once
 * to document identifiers by their type and once to plain paths by their ending: the first entry
 * goes along whatever it is, later ones only when they are shapes. Both filters append to the
 * caller's list without emptying it.
 */
#include "QAXPevNewFromDocumentQAXPartTemporary.h"

#include <string>

#include "QAXIDocId.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICatalogNewFromDocument.h"
#include "TIE_QAXICatalogResolveEnable.h"

QAXKelvoryClass(QAXPevNewFromDocumentQAXPartTemporary, 3, QAXBaseUnknown, "QAXPart_ForCatalog");
QAXImplementTIE(QAXICatalogNewFromDocument, QAXPevNewFromDocumentQAXPartTemporary, 7);
QAXImplementTIE(QAXICatalogResolveEnable, QAXPevNewFromDocumentQAXPartTemporary, 7);

namespace {

constexpr const char kShapeExtension[] = ".QAXShape";

// A path shorter than the extension cannot end with it.
bool IsShapePath(const QAXUnicodeString& iPath) {
  const std::string path = iPath.ToUTF8();
  const std::string extension = kShapeExtension;
  // The size test comes first because the subtraction is unsigned and would wrap for a shorter
  // path. The comparison is case-sensitive.
  return path.size() >= extension.size() &&
         path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

} // namespace

QAXPevNewFromDocumentQAXPartTemporary::QAXPevNewFromDocumentQAXPartTemporary() = default;

QAXPevNewFromDocumentQAXPartTemporary::~QAXPevNewFromDocumentQAXPartTemporary() = default;

HRESULT QAXPevNewFromDocumentQAXPartTemporary::GetNewFromMode(QAXICatalogDescription*, int& oMode) {
  oMode = 1;
  return S_OK;
}

HRESULT QAXPevNewFromDocumentQAXPartTemporary::FilterDocumentsToCopy(
    QAXICatalogDescription*, const QAXListPtrQAXIDocId& iDocIds, QAXListPtrQAXIDocId& oDocIds) {
  for (int i = 1; i <= iDocIds.Size(); ++i) {
    QAXIDocId* id = iDocIds[i];
    if (!id)
      continue;
    // The first place is counted by position: when entry 1 is null, entry 2 still has to be a
    // shape.
    if (i == 1 || id->GetType() == "QAXShape")
      oDocIds.Append(id);
  }
  return S_OK;
}

HRESULT
QAXPevNewFromDocumentQAXPartTemporary::FilterPathsToCopy(QAXICatalogDescription*,
                                                         const QAXListValQAXUnicodeString& iPaths,
                                                         QAXListValQAXUnicodeString& oPaths) {
  for (int i = 1; i <= iPaths.Size(); ++i)
    if (i == 1 || IsShapePath(iPaths[i]))
      oPaths.Append(iPaths[i]);
  return S_OK;
}
