// A relation that computes parameters from other parameters (a formula). A parameter knows the
// relations that read it and the one that computes it; RelationNetwork walks these links. The
// relation unlinks itself from its parameters before it goes.
#pragma once

#include <vector>

class QAXBaseUnknown;
class QAXFepParmBase;

namespace qax::knowledge {

class DrivenRelation {
public:
  // True while the relation computes its outputs (active and valid).
  virtual bool IsDriving() const = 0;
  // Valuates its outputs from the current values of its inputs, without driving further
  // relations (the network drives them in order).
  virtual void Recompute() = 0;
  // The parameters it computes, appended.
  virtual void GetDrivenOutputs(std::vector<QAXFepParmBase*>& oOutputs) const = 0;
  // The relation's component, without reference.
  virtual QAXBaseUnknown* GetRelationObject() = 0;

protected:
  ~DrivenRelation() = default;
};

} // namespace qax::knowledge
