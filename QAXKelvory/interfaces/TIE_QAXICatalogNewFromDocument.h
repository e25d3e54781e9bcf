// TIE adapter of QAXICatalogNewFromDocument.
#pragma once

#include "QAXICatalogNewFromDocument.h"
#include "QAXTie.h"

// Forwards the mode query and the two copy filters, one on document ids and one on path strings,
// to the class that implements them.
QAXBeginTIE(QAXICatalogNewFromDocument)
    QAXTie2(HRESULT, GetNewFromMode, QAXICatalogDescription*, int&)
        QAXTie3(HRESULT, FilterDocumentsToCopy, QAXICatalogDescription*, const QAXListPtrQAXIDocId&,
                QAXListPtrQAXIDocId&)
            QAXTie3(HRESULT, FilterPathsToCopy, QAXICatalogDescription*,
                    const QAXListValQAXUnicodeString&, QAXListValQAXUnicodeString&) QAXEndTIE
