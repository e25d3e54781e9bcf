/*
 * Plays the part of a loadable knowledge library: AddLibrary puts one type into the dictionary and
 * counts its runs, so that a test can tell whether the library was added once.
 */
#include "QAXKnowledgeTestLibrary.h"

#include "QAXDictionaryMacros.h"
#include "QAXGlobalFunctions.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIAddLibrary.h"

QAXImplementClass(QAXKnowledgeTestLibrary, QAXMetaClass::Implementation, QAXBaseUnknown,
                  "QAXKnowledgeTestLibraryObject", "KnowledgeTest");
QAXImplementTIE(QAXIAddLibrary, QAXKnowledgeTestLibrary, 7);
QAXDictionaryRow(QAXKnowledgeTestLibrary, QAXIAddLibrary, TIE, nullptr);

// How often AddLibrary ran in this process.
extern "C" {
// C linkage and default visibility let a test look the counter up in the loaded library by its
// plain name.
__attribute__((visibility("default"))) int QAXKnowledgeTestLibraryCalls = 0;
}

void QAXKnowledgeTestLibrary::AddLibrary() {
  // Counted before the dictionary is asked for, so a run that creates no type still shows.
  ++QAXKnowledgeTestLibraryCalls;
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  QAXIType* type = nullptr;
  if (dictionary && SUCCEEDED(dictionary->CreateType("QAXKnowledgeTestLibType", "Test library type",
                                                     nullptr, nullptr, type))) {
    dictionary->RegisterType(type, "", 1);
    type->Release();
  }
}
