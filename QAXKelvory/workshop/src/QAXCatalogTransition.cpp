/*
 * Sets the document type to "catalog" at construction and otherwise leaves the work to the base
 * class: DoTransition passes its four arguments on unchanged and returns the base's result as its
 * own.
 */
#include "QAXCatalogTransition.h"

#include "TIE_QAXIWorkbenchTransition.h"

QAXKelvoryClass(QAXCatalogTransition, 2, QAXExtIWorkbenchTransition, "CATALOGWorkshop_trans");
QAXImplementTIE(QAXIWorkbenchTransition, QAXCatalogTransition, 7);

QAXCatalogTransition::QAXCatalogTransition() {
  _documentType = "catalog";
}

QAXCatalogTransition::~QAXCatalogTransition() = default;

int QAXCatalogTransition::DoTransition(const QAXString& iFrom, const QAXString& iTo,
                                       const QAXString& iDocumentType, const QAXString& iOther) {
  return QAXExtIWorkbenchTransition::DoTransition(iFrom, iTo, iDocumentType, iOther);
}
