// The description-file reader on hostile text: lines, separators, fields, and every value
// reading a field can meet. The position never runs past its line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "QAXFepGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"
#include "QAXPevDescriptionReader.h"
#include "QAXPevDescriptionValues.h"

namespace {

struct Length {
  QAXIFepType* type = nullptr;
  QAXIFepUnit* unit = nullptr;
  Length() {
    QAXIFepMagnitude* magnitude =
        QAXFepGlobalFunctions::GetParmDictionary()->FindMagnitude("Length");
    void* found = nullptr;
    magnitude->QueryInterface(IID_QAXIFepType, &found);
    type = static_cast<QAXIFepType*>(found);
    unit = magnitude->FindUnit("mm");
    magnitude->Release();
  }
};

void ReadValues(const QAXUnicodeString& iField) {
  static Length length;
  int integer = 0;
  unsigned char boolean = 0;
  double real = 0.0;
  QAXUnicodeString text;
  ReadIntegerValue(iField, integer);
  ReadBooleanValue(iField, boolean);
  ReadStringValue(iField, text);
  ReadRealValue(iField, real);
  ReadMagnitudeValue(iField, length.type, length.unit, real, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  const std::string input(reinterpret_cast<const char*>(iData), iSize);
  std::size_t start = 0;
  bool first = true;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    end = end == std::string::npos ? input.size() : end + 1;
    const std::string line = input.substr(start, end - start);
    start = end;
    if (first)
      DetectFieldSeparator(line.c_str());
    first = false;
    SetCurrentLine(line.c_str());
    QAXUnicodeString field;
    QAXUnicodeString firstField;
    int fields = 0;
    while (ReadNextField(field)) {
      if (fields == 0)
        firstField = field;
      if (++fields > (int)line.size() + 1)
        __builtin_trap();
      ReadValues(field);
    }
    IsBlankLineEnd(line.c_str());
    IsSkippedDescriptionLine(line.c_str(), firstField);
    if (firstField == QAXUnicodeString("END"))
      first = true;
  }
  return 0;
}
