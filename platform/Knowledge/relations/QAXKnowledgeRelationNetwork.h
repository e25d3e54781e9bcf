// The dependency walk between parameters and the relations that compute them. One thread; the
// links cannot form a cycle (a relation that would close one is not made driving).
#pragma once

class QAXFepParmBase;

namespace qax::knowledge::RelationNetwork {

// Recomputes every driving relation that depends, directly or through others, on iChanged, each
// once and after the relations computing its inputs.
void Propagate(QAXFepParmBase& iChanged);

// True when iTo is iFrom, or is computed from iFrom through driving relations.
bool DependsOn(QAXFepParmBase& iTo, QAXFepParmBase& iFrom);

} // namespace qax::knowledge::RelationNetwork
