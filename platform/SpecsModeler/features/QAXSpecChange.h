// What every change of the feature model does (platform internal): the modification stamps of
// the feature and of its fathers up the aggregation chain become the current time, the document
// is marked changed, and the document publishes the notification: CHANGE with [feature] or
// [father, component], DELETION with [feature]. Nothing is published while the document loads,
// nor built when nobody subscribed or when a batch's listener takes the change
// (QAXSpecChangeBatch).
#pragma once

#include <cstdint>

class QAXSpecFeature;

namespace qax::spec {

// The current local time as a time_t, to the second.
int64_t Now();
// The count of changes so far: every call below except Now moves it.
uint64_t ChangeCount();
// Where that count is kept, for the whole process.
const uint64_t* ChangeCounter();
// Stamps and dirty flag only.
void Stamp(QAXSpecFeature* iFeature);
// A feature made (by a start-up or an instantiation) with no father: CHANGE [feature].
void Created(QAXSpecFeature* iFeature);
// A value of the feature changed: stamps, dirty, CHANGE [feature].
void Modified(QAXSpecFeature* iFeature);
// A component added to or set in the feature: stamps, dirty, CHANGE [feature, component].
void ComponentAdded(QAXSpecFeature* iFeature, QAXSpecFeature* iComponent);
// The feature is about to be removed: DELETION [feature].
void AboutToRemove(QAXSpecFeature* iFeature);

} // namespace qax::spec
