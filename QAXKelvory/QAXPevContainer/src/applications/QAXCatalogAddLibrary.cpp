/*
 * Adds one object type to the type dictionary in a single pass: fetch the dictionary, build the
 * display name, create the type, register it. Without a dictionary it stops before building
 * anything.
 */
#include "QAXCatalogAddLibrary.h"

#include "QAXGlobalFunctions.h"
#include "QAXIType.h"
#include "QAXKelvoryRegistration.h"
#include "QAXMsgCatalog.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIAddLibrary.h"

QAXKelvoryClass(QAXCatalogAddLibrary, 1, QAXBaseUnknown, "QAXNull");
QAXImplementTIE(QAXIAddLibrary, QAXCatalogAddLibrary, 7);

QAXCatalogAddLibrary::QAXCatalogAddLibrary() = default;
QAXCatalogAddLibrary::~QAXCatalogAddLibrary() = default;

void QAXCatalogAddLibrary::AddLibrary() {
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  if (!dictionary)
    return;
  const QAXUnicodeString shown = QAXMsgCatalog::BuildMessage(
      "QAXPevMsg", "QAXCatalogChapter.Type", nullptr, 0, QAXUnicodeString("Catalog Chapter"));
  QAXIType* type = nullptr;
  dictionary->CreateType(QAXUnicodeString("QAXCatalogChapterLib"), shown, nullptr, nullptr, type);
  // Both results are the dictionary's business: the library has nothing to add either way.
  dictionary->RegisterType(type, "", 1);
  // type starts as null, so a creation that hands out nothing leaves no reference to give back
  // here.
  if (type)
    type->Release();
}
