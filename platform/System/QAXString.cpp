/*
 * Formats numbers through QAXUnicodeString, then keeps the result as UTF-8 bytes.
 */
#include "QAXString.h"

#include "QAXUnicodeString.h"

QAXString QAXString::BuildFromNum(long v, const char* f) {
  return QAXString(QAXUnicodeString::BuildFromNum(v, f).ToUTF8());
}
QAXString QAXString::BuildFromNum(double v, const char* f) {
  return QAXString(QAXUnicodeString::BuildFromNum(v, f).ToUTF8());
}
