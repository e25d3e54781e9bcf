// The type dictionary, as the parameters see it: the same object as
// QAXGlobalFunctions::GetTypeDictionary.
#pragma once

class QAXParmDictionary;

class QAXFepGlobalFunctions {
public:
  // The process-wide dictionary, without reference; null only while a test made it missing. The
  // first call after a knowledge library was loaded adds that library's types first.
  static QAXParmDictionary* GetParmDictionary();
};
