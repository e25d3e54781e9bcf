// The description-file reader on hostile text: lines (whatever their line ends), separators,
// fields, and every value reading a field can meet. No byte is lost between lines, and the
// position never runs past its line.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "QAXFepGlobalFunctions.h"
#include "QAXFile.h"
#include "QAXIFepMagnitude.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"
#include "QAXPevDescriptionLines.h"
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

// The input as a file of the platform's file functions: an anonymous file in memory, written
// anew for each input and reached through its descriptor's path.
unsigned int OpenAsFile(const std::string& iInput) {
  static const int memory = ::memfd_create("description", 0);
  if (memory < 0 || ::ftruncate(memory, 0) != 0 ||
      ::pwrite(memory, iInput.data(), iInput.size(), 0) != (ssize_t)iInput.size())
    __builtin_trap();
  unsigned int fd = 0;
  const std::string path = "/proc/self/fd/" + std::to_string(memory);
  if (FAILED(QAXFOpen(QAXUnicodeString(path.c_str()), "r", &fd)))
    __builtin_trap();
  return fd;
}

// A line as the reader gives it: every line but the last ends with its line end, which is the
// only line end in it (a carriage return and line feed count as one).
bool IsWholeLine(const std::string& iLine, bool iLast) {
  const std::size_t end = iLine.find_first_of("\r\n");
  if (end == std::string::npos)
    return iLast;
  const std::size_t size =
      iLine[end] == '\r' && end + 1 < iLine.size() && iLine[end + 1] == '\n' ? end + 2 : end + 1;
  return size == iLine.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  const std::string input(reinterpret_cast<const char*>(iData), iSize);
  const unsigned int fd = OpenAsFile(input);
  QAXPevDescriptionLines lines(fd);
  std::string line, joined;
  bool first = true;
  while (SUCCEEDED(lines.Next(line))) {
    joined += line;
    if (!IsWholeLine(line, joined.size() == input.size()))
      __builtin_trap();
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
  QAXFClose(fd);
  // Every byte of the file is in a line, in order.
  if (joined != input)
    __builtin_trap();
  return 0;
}
