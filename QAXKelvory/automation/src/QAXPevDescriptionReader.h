// Reading of description files: whole lines, the field separator of a block, and the fields of
// the current line. The separator and the reading position are process-wide (one description
// file is read at a time, on the user-interface thread): the separator starts as ";" and keeps
// the last value decided, from one block and one build to the next.
#pragma once

#include <string>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

// Sets the separator from the line: ";" when it holds one, else "," when it holds one. 1 when it
// holds either, 0 (separator unchanged) when it holds neither.
int DetectFieldSeparator(const char* iLine);

// Makes iLine the current line, read from its start; answers 1. The caller keeps the line alive
// while its fields are read.
int SetCurrentLine(const char* iLine);

// The next field of the current line, converted from UTF-8. An unquoted field runs to the next
// separator or line end (passed over, a CR LF pair as one) and loses its trailing spaces; a field
// that begins with a double quote runs to its closing quote (doubled quotes do not close it),
// keeps its quotes as written, and the character after it is passed over; without closing quote
// it runs to the line end. 1 when a field was read (possibly empty); 0, oField empty, at the end.
int ReadNextField(QAXUnicodeString& oField);

// The separator in force (';' or ',').
char GetFieldSeparator();
// Puts the separator back to ";" (tests and the fuzzer only: the library never resets it).
void ResetFieldSeparator();

// A blank line in either line-end order ("\n\r" or "\r\n"): the block takes it as nothing.
bool IsBlankLineEnd(const char* iLine);

// A row that creates nothing: it begins with ";;", or it holds no ";", its first field is not
// "END", and it is only "," characters up to its line end, whichever it is (an empty line among
// them).
bool IsSkippedDescriptionLine(const char* iLine, const QAXUnicodeString& iFirstField);
