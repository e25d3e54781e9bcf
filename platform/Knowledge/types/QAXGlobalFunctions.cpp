/*
 * Hands out the dictionary after adding the types of newly loaded libraries; while the dictionary
 * is missing that step is skipped, so those libraries wait for a later call.
 */
#include "QAXGlobalFunctions.h"

#include "QAXKnowledgeLibraries.h"
#include "QAXParmDictionary.h"

QAXParmDictionary* QAXGlobalFunctions::GetTypeDictionary() {
  QAXParmDictionary* dictionary = QAXParmDictionary::Get();
  if (dictionary)
    qax::knowledge::KnowledgeLibraries::AddLoaded();
  return dictionary;
}
