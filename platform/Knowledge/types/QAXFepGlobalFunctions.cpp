/*
 * Forwards the parameter side's request, so library types are brought in at one place,
 * QAXGlobalFunctions.
 */
#include "QAXFepGlobalFunctions.h"

#include "QAXGlobalFunctions.h"

QAXParmDictionary* QAXFepGlobalFunctions::GetParmDictionary() {
  return QAXGlobalFunctions::GetTypeDictionary();
}
