// TIE adapter of QAXITestNote.
#pragma once

#include "QAXITestNote.h"

QAXBeginTIE(QAXITestNote) QAXTie1(void, SetText, const QAXUnicodeString&)
    QAXTie0(QAXUnicodeString, GetText) QAXEndTIE
