// Every QAXCreateExternalObject call, recorded at call time (tests).
#pragma once

#include <string>
#include <vector>

struct QAXExternalObjectCall {
  std::string className;
  std::string library;
  void* argument = nullptr;
  bool hasIntValue = false; // the class was registered with argument kind "int"
  int intValue = 0;         // copy of the pointed value, taken during the call
  bool made = false;        // an object was made
};

class QAXExternalObjectLog {
public:
  static void Record(const QAXExternalObjectCall& iCall);
  static const std::vector<QAXExternalObjectCall>& Entries();
  static void Clear();
};
