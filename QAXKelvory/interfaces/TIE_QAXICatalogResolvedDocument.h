// TIE adapter of QAXICatalogResolvedDocument.
#pragma once

#include "QAXICatalogResolvedDocument.h"
#include "QAXTie.h"

// Forwards the publisher listing and two overloads each of the name computation and the document
// update to the implementing class. The overloads differ in their argument counts: eight or five,
// and one or three.
QAXBeginTIE(QAXICatalogResolvedDocument)
    QAXTie2(HRESULT, GetListOfParmPublishers, const QAXListPtrQAXDocument*,
            QAXListValQAXBaseUnknown_var*&)
    // Eight arguments: more than the platform's forwarding macros take.
    HRESULT
    ComputeResolvedDocumentName(int a1, const QAXListPtrQAXDocument* a2, QAXIDesignTable* a3,
                                int a4, int a5, const QAXUnicodeString& a6, QAXUnicodeString& a7,
                                QAXUnicodeString& a8) override {
  Tie_StackCtx qaxCtx;
  return QAXTied()->ComputeResolvedDocumentName(a1, a2, a3, a4, a5, a6, a7, a8);
}
// The digit in each macro name must equal the number of argument types listed after the
// operation's name.
QAXTie5(HRESULT, ComputeResolvedDocumentName, QAXIDesignTable*, int, int, const QAXUnicodeString&,
        QAXUnicodeString&) QAXTie1(HRESULT, UpdateResolvedDocument, QAXUnicodeString&)
    QAXTie3(HRESULT, UpdateResolvedDocument, int, const QAXListPtrQAXDocument*,
            QAXUnicodeString&) QAXEndTIE
