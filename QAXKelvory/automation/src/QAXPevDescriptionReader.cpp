/*
 * Splits a line into fields by moving gPosition through the caller's text, which is never copied
 * whole or changed. A separator is chosen with DetectFieldSeparator, the line is set with
 * SetCurrentLine, then ReadNextField is called until it answers 0. Choosing a separator does not
 * set the line, nor the reverse.
 */
#include "QAXPevDescriptionReader.h"

#include <cstring>
#include <string>

namespace {

char gSeparator = ';';
const char* gLine = "";
const char* gPosition = "";

QAXUnicodeString Text(const char* iStart, std::size_t iLength) {
  return QAXUnicodeString(qax::text::FromUTF8(iStart, iLength));
}

// A field the scan found to be ASCII widens as it is, without a second pass.
QAXUnicodeString Text(const char* iStart, const char* iEnd, bool iAscii) {
  if (iAscii)
    return QAXUnicodeString(std::u16string(iStart, iEnd));
  return Text(iStart, std::size_t(iEnd - iStart));
}

// Passes over the character that ended a field; a CR LF pair counts as one line end.
const char* PassEnd(const char* iEnd) {
  // The terminator is never passed, so the next ReadNextField finds it and answers 0.
  if (*iEnd == '\0')
    return iEnd;
  if (iEnd[0] == '\r' && iEnd[1] == '\n')
    return iEnd + 2;
  return iEnd + 1;
}

bool IsLineEnd(char iChar) {
  return iChar == '\n' || iChar == '\r';
}

} // namespace

int DetectFieldSeparator(const char* iLine) {
  if (!iLine)
    return 0;
  // A semicolon wins wherever it stands: "a,b;c" is split into "a,b" and "c".
  if (std::strchr(iLine, ';')) {
    gSeparator = ';';
    return 1;
  }
  if (std::strchr(iLine, ',')) {
    gSeparator = ',';
    return 1;
  }
  return 0;
}

int SetCurrentLine(const char* iLine) {
  gLine = iLine ? iLine : "";
  gPosition = gLine;
  return 1;
}

int ReadNextField(QAXUnicodeString& oField) {
  const char* p = gPosition;
  if (*p == '\0') {
    oField = QAXUnicodeString();
    return 0;
  }

  if (*p == '"') {
    const char* q = p + 1;
    while (*q) {
      if (*q == '"') {
        // A doubled quote is stepped over as a pair: "a""b" is one field, outer and doubled quotes
        // included.
        if (q[1] == '"') {
          q += 2;
          continue;
        }
        break;
      }
      ++q;
    }
    if (*q == '"') {
      oField = Text(p, (std::size_t)(q - p + 1));
      gPosition = PassEnd(q + 1);
      return 1;
    }
    // No closing quote: the field is the rest of the line, without its line end.
    const char* end = q;
    while (end > p && IsLineEnd(end[-1]))
      --end;
    oField = Text(p, (std::size_t)(end - p));
    gPosition = q;
    return 1;
  }

  const char separator = gSeparator;
  const char* q = p;
  // Gathers the bits of all bytes of the field; the result stays below 0x80 only if each byte is
  // ASCII.
  unsigned char high = 0;
  for (char c = *q; c && c != separator && !IsLineEnd(c); c = *++q)
    high |= static_cast<unsigned char>(c);
  const char* end = q;
  while (end > p && end[-1] == ' ')
    --end;
  oField = Text(p, end, high < 0x80);
  // "a;;b" gives "a", an empty field and "b", while "a;" gives only "a", since the position then
  // rests on the terminator.
  gPosition = PassEnd(q);
  return 1;
}

char GetFieldSeparator() {
  return gSeparator;
}

void ResetFieldSeparator() {
  gSeparator = ';';
}

bool IsBlankLineEnd(const char* iLine) {
  return std::strcmp(iLine, "\n\r") == 0 || std::strcmp(iLine, "\r\n") == 0;
}

bool IsSkippedDescriptionLine(const char* iLine, const QAXUnicodeString& iFirstField) {
  // On an empty line the first test fails at the terminator, so the second character is not read.
  if (iLine[0] == ';' && iLine[1] == ';')
    return true;
  if (std::strchr(iLine, ';') || iFirstField == QAXUnicodeString("END"))
    return false;
  const char* p = iLine;
  while (*p == ',')
    ++p;
  // The whole remainder must match: ",,\r\n" is skipped, ",,x\n" is not.
  return *p == '\0' || std::strcmp(p, "\n") == 0 || std::strcmp(p, "\r") == 0 || IsBlankLineEnd(p);
}
