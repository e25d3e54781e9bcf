// TIE adapter of QAXIGenericFactory.
#pragma once

#include "QAXIGenericFactory.h"
#include "QAXTie.h"

// Forwards both operations; each takes its string by const reference, not by value.
QAXBeginTIE(QAXIGenericFactory) QAXTie1(unsigned char, CanCreate, const QAXUnicodeString&)
    QAXTie1(QAXBaseUnknown*, CreateObject, const QAXUnicodeString&) QAXEndTIE
