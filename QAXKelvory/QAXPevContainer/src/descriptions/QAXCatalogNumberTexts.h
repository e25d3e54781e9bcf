// Numbers read from and written to the texts of keyword values (descriptions, migration of old
// catalogs). Internal to the library.
#pragma once

#include <string>

#include "QAXUnicodeString.h"

namespace QAXCatalogNumberTexts {

// A whole leading integer of the text; false when there is none or it leaves the int range.
bool ReadInteger(const QAXUnicodeString& iText, int& oValue);
// A leading real of the text; false when there is none or it is not finite.
bool ReadReal(const QAXUnicodeString& iText, double& oValue);
// The real written with a printf format of one double conversion.
QAXUnicodeString Format(const char* iFormat, double iValue);
// The same text appended to a UTF-8 one.
void AppendFormatted(std::string& ioText, const char* iFormat, double iValue);
// AppendFormatted of "%.5f" and of "%g".
void AppendFixed5(std::string& ioText, double iValue);
void AppendGeneral(std::string& ioText, double iValue);

} // namespace QAXCatalogNumberTexts
