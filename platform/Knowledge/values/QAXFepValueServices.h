// Value texts written into query texts.
#pragma once

#include "QAXUnicodeString.h"

class QAXFepValueServices {
public:
  // Every comma standing between two digits becomes a point ("12,5mm" -> "12.5mm"); other
  // commas stay.
  static void ConvertFrenchDoubleToEnglish(QAXUnicodeString& ioText);
};
