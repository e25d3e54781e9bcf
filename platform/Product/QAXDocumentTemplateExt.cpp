/*
 * Registers a code extension of "QAXDocumentTemplate" that answers QAXIDocumentTemplate through a
 * TIE and adds no data or operations of its own.
 */
#include "QAXDocumentTemplateExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXIDocumentTemplate.h"
#include "TIE_QAXIDocumentTemplate.h"

QAXImplementClass(QAXDocumentTemplateExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXDocumentTemplate", "Product");
QAXImplementTIE(QAXIDocumentTemplate, QAXDocumentTemplateExt, 7);
QAXDictionaryRow(QAXDocumentTemplateExt, QAXIDocumentTemplate, TIE, nullptr);

QAXDocumentTemplateExt::~QAXDocumentTemplateExt() = default;
