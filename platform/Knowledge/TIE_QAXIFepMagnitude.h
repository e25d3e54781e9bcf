// TIE adapter of QAXIFepMagnitude.
#pragma once

#include "QAXIFepMagnitude.h"
#include "QAXTie.h"

// The digit in each forwarder is its argument count; ConvertText passes its double by reference,
// so the number lands in the caller's variable.
QAXBeginTIE(QAXIFepMagnitude) QAXTie0(QAXUnicodeString, GetName) QAXTie0(QAXIFepUnit*, GetUnit)
    QAXTie0(QAXIFepUnit*, GetMKSUnit) QAXTie1(QAXIFepUnit*, FindUnit, const QAXUnicodeString&)
        QAXTie2(QAXFep::Boolean, ConvertText, const QAXUnicodeString&, double&) QAXEndTIE
