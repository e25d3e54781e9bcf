// Removal of features and containers (platform internal). A feature goes with its components,
// recursively; the removal is refused (E_FAIL, nothing changed) when a feature of that set has an
// instance outside it. The deletion notification is sent for the feature first, then every
// feature of the set is detached (from its father, its reference, the features pointing at it
// and those it points at), taken out of its container and made dead.
#pragma once

#include <vector>

#include "QAXSysTypes.h"

class QAXSpecContainer;
class QAXSpecFeature;

namespace qax::spec {

// The feature and its components, recursively (each once).
void CollectRemoved(QAXSpecFeature* iFeature, std::vector<QAXSpecFeature*>& ioSet);
// True when no feature of the set has an instance outside it.
bool CanRemove(const std::vector<QAXSpecFeature*>& iSet);
HRESULT RemoveFeature(QAXSpecFeature* iFeature);
// Removes a set checked by CanRemove; iNotify sends the deletion notification for iFirst.
void RemoveSet(const std::vector<QAXSpecFeature*>& iSet, QAXSpecFeature* iFirst, bool iNotify);
// Every member, then the container itself (out of its document).
HRESULT RemoveContainer(QAXSpecContainer* iContainer);

} // namespace qax::spec
