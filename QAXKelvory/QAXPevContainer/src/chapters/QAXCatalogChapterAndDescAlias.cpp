/*
 * Reads and writes the name shown for an object that may be a chapter, a description or a query.
 * Reading is left to QAXCatalogServices; writing first asks whether the object is a description
 * and otherwise goes to the attribute.
 */
#include "QAXCatalogChapterAndDescAlias.h"

#include "QAXCatalogServices.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"

QAXKelvoryClass(QAXCatalogChapterAndDescAlias, 4, QAXIAlias, "QAXCatalogChapter");
QAXImplementBOA(QAXIAlias, QAXCatalogChapterAndDescAlias);

QAXCatalogChapterAndDescAlias::QAXCatalogChapterAndDescAlias() = default;

QAXCatalogChapterAndDescAlias::~QAXCatalogChapterAndDescAlias() = default;

QAXUnicodeString QAXCatalogChapterAndDescAlias::GetAlias() {
  QAXUnicodeString alias;
  unsigned char fromFeatureName = 0;
  QAXCatalogServices::GetChapterAndDescAlias(*this, alias, fromFeatureName);
  return alias;
}

void QAXCatalogChapterAndDescAlias::SetAlias(const QAXUnicodeString& iName) {
  QAXICatalogDescription_var description(static_cast<QAXBaseUnknown*>(this));
  // Descriptions must leave here: writing their attribute directly would bypass the naming rule in
  // SetName.
  if (!!description) {
    description->SetName(iName);
    return;
  }
  QAXISpecAttrAccess_var access(static_cast<QAXBaseUnknown*>(this));
  if (!access)
    return;
  // The temporary UTF-8 text lives until the end of this statement, long enough for the call.
  QAXISpecAttrKey* key = access->GetAttrKey(strPevName.ToUTF8().c_str());
  if (!key)
    return;
  if (access->GetType(key) == QAXSpecKindString)
    access->SetString(key, iName);
  // Reached whether or not the text was written, so the key is given back on both paths.
  key->Release();
}
