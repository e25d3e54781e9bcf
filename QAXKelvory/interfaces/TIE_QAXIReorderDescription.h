// TIE adapter of QAXIReorderDescription.
#pragma once

#include "QAXIReorderDescription.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXTie.h"

// Forwards move checks, moves, sort criteria and sorting to the implementing class; the lists go
// by reference, so changes made there reach the caller.
QAXBeginTIE(QAXIReorderDescription) QAXTie4(HRESULT, CanMove, int, int, int, int)
    QAXTie3(HRESULT, Move, int, int, QAXListValQAXBaseUnknown_var&)
        QAXTie1(HRESULT, GetSortCriteria, QAXListValQAXUnicodeString&)
            QAXTie2(HRESULT, Sort, const QAXUnicodeString&, QAXListValQAXBaseUnknown_var&) QAXEndTIE
