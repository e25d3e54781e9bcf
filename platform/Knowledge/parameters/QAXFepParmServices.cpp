/*
 * Attaches a relation's feature to a publisher. A publisher given by the caller is used as it is;
 * otherwise the relation leads to its document, the document to its roots, and the first root to
 * the publisher.
 */
#include "QAXFepParmServices.h"

#include <memory>

#include "QAXDocument.h"
#include "QAXIDocRoots.h"
#include "QAXIParmPublisher.h"
#include "QAXISpecObject.h"
#include "QAXKnowledgeDocumentParts.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace {

// The part of the relation's document: its first root that publishes parameters.
QAXIParmPublisher_var PartOf(QAXBaseUnknown* iRelation) {
  QAXBaseUnknown* document = qax::knowledge::DocumentParts::DocumentOf(iRelation);
  QAXIDocRoots_var roots(document);
  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(!!roots ? roots->GetDocRoots() : nullptr);
  QAXIParmPublisher_var publisher;
  // The list counts from 1 and is deleted on return. An empty or missing list leaves the publisher
  // null, which the caller answers with S_OK.
  if (all && all->Size() >= 1)
    publisher = (*all)[1];
  return publisher;
}

} // namespace

HRESULT QAXFepParmServices::AddToCurrentRelationSet(QAXBaseUnknown* iRelation,
                                                    QAXIParmPublisher* iPublisher) {
  QAXISpecObject_var feature(iRelation);
  if (!feature)
    return E_FAIL;
  if (iPublisher)
    return iPublisher->Append(feature);
  QAXIParmPublisher_var part = PartOf(iRelation);
  return !!part ? part->Append(feature) : S_OK;
}
