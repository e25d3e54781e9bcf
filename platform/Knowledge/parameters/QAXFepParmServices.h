// Services over knowledge parameters and relations.
#pragma once

#include "QAXBaseUnknown.h"

class QAXIParmPublisher;

class QAXFepParmServices {
public:
  // Makes the relation (a design table, formula or function feature) a child of the publisher.
  // A null publisher stands for the part of the relation's document; a document without part
  // keeps the relation where it is, a member of its container: S_OK. E_FAIL for a null relation
  // or one that is no feature; otherwise the publisher's answer.
  static HRESULT AddToCurrentRelationSet(QAXBaseUnknown* iRelation, QAXIParmPublisher* iPublisher);
};
