// The type dictionary, as the knowledge types see it.
#pragma once

class QAXParmDictionary;

class QAXGlobalFunctions {
public:
  // The process-wide dictionary, without reference; null only while a test made it missing. The
  // first call after a knowledge library was loaded adds that library's types first.
  static QAXParmDictionary* GetTypeDictionary();
};
