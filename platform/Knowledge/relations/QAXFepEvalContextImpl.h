// The context handed to a function's evaluation. Accepted and kept; it has no other effect.
#pragma once

class QAXIFepRelation;

class QAXFepEvalContextImpl {
public:
  explicit QAXFepEvalContextImpl(QAXIFepRelation* iRelation = nullptr, int iSourceKind = 0)
      : _relation(iRelation), _sourceKind(iSourceKind) {}

  QAXIFepRelation* GetRelation() const { return _relation; } // observed, never owned
  int GetSourceKind() const { return _sourceKind; }

private:
  QAXIFepRelation* _relation;
  int _sourceKind;
};
