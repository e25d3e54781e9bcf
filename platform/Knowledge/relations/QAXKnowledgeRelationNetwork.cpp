#include "QAXKnowledgeRelationNetwork.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "QAXFepParmBase.h"
#include "QAXKnowledgeDrivenRelation.h"

namespace qax::knowledge::RelationNetwork {

namespace {
// Depth first over the relations reading iParm; each relation is appended after every relation
// that reads one of its outputs, so the reversed list has inputs before outputs.
void Visit(QAXFepParmBase& iParm, std::unordered_set<DrivenRelation*>& ioSeen,
           std::vector<DrivenRelation*>& ioPostOrder) {
  const std::vector<DrivenRelation*> readers = iParm.GetReaders(); // copy: stable while walking
  for (DrivenRelation* r : readers) {
    if (!r->IsDriving() || !ioSeen.insert(r).second)
      continue;
    std::vector<QAXFepParmBase*> outputs;
    r->GetDrivenOutputs(outputs);
    for (QAXFepParmBase* o : outputs)
      Visit(*o, ioSeen, ioPostOrder);
    ioPostOrder.push_back(r);
  }
}
} // namespace

void Propagate(QAXFepParmBase& iChanged) {
  if (iChanged.GetReaders().empty())
    return;
  std::unordered_set<DrivenRelation*> seen;
  std::vector<DrivenRelation*> order;
  Visit(iChanged, seen, order);
  std::reverse(order.begin(), order.end());
  for (DrivenRelation* r : order)
    r->Recompute();
}

bool DependsOn(QAXFepParmBase& iTo, QAXFepParmBase& iFrom) {
  std::unordered_set<QAXFepParmBase*> seen;
  std::vector<QAXFepParmBase*> pending{&iFrom};
  while (!pending.empty()) {
    QAXFepParmBase* p = pending.back();
    pending.pop_back();
    if (p == &iTo)
      return true;
    if (!seen.insert(p).second)
      continue;
    for (DrivenRelation* r : p->GetReaders())
      if (r->IsDriving())
        r->GetDrivenOutputs(pending);
  }
  return false;
}

} // namespace qax::knowledge::RelationNetwork
