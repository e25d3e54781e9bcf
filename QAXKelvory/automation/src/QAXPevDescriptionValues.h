// The value texts of a description row, read by the keyword's type. Numbers are read with range
// checks: a number out of range of its type, or not finite, is refused; a leading number followed
// by other text is still taken ("12abc" is 12).
#pragma once

#include "QAXUnicodeString.h"

class QAXIFepType;
class QAXIFepUnit;

// "%d": true with oValue when a leading integer in range could be read.
bool ReadIntegerValue(const QAXUnicodeString& iText, int& oValue);

// Exactly "TRUE" or "T" (1), "FALSE" or "F" (0); anything else is refused.
bool ReadBooleanValue(const QAXUnicodeString& iText, unsigned char& oValue);

// Result of ReadStringValue: the text read, or why a quoted text was refused.
enum class QAXPevStringReading { Read, MissingClosingQuote, SingleQuoteInside };

// A text not beginning with a double quote is taken as it stands. A quoted text must end with a
// double quote and double every quote between the outer ones; oValue is then the inner text with
// each doubled quote made single.
QAXPevStringReading ReadStringValue(const QAXUnicodeString& iText, QAXUnicodeString& oValue);

// iText with its decimal separator made "." (the reading's decimal point): when it holds no ".",
// its first "," becomes one.
QAXUnicodeString WithDecimalPoint(const QAXUnicodeString& iText);

// "%le" after WithDecimalPoint: true with oValue for a finite number.
bool ReadRealValue(const QAXUnicodeString& iText, double& oValue);

// True when the text holds an ASCII letter (a magnitude value then carries its unit).
bool HoldsLetter(const QAXUnicodeString& iText);

// True when the text is a number without unit: it holds no letter, or its only letter is the
// exponent of a number that makes the whole text ("1e3", "2.5E-1"; trailing blanks allowed).
bool IsBareNumber(const QAXUnicodeString& iText);

// A magnitude value in storage units. A bare number (IsBareNumber) is in iUnit, read as
// ReadRealValue does; any other text is a number with its unit ("1e3mm", "1E3 mm", "0.5in"),
// taken when the knowledge services read it and find it fits iType (an unknown unit, or one of
// another magnitude, is refused). oNumberText receives the number text read (bare numbers), or
// the text itself.
bool ReadMagnitudeValue(const QAXUnicodeString& iText, QAXIFepType* iType, QAXIFepUnit* iUnit,
                        double& oValue, QAXUnicodeString& oNumberText);
