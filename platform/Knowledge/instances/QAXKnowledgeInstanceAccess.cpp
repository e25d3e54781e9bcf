/*
 * Reads into the caller's scratch value, so a returned pointer lives only as long as ioScratch.
 */
#include "QAXKnowledgeInstanceAccess.h"

namespace qax::knowledge {

const Value* InstanceAccess::FindAttribute(const AttributeName& iName, Value& ioScratch) {
  if (!GetAttribute(iName.GetText(), ioScratch) || ioScratch.IsUnknown())
    return nullptr;
  return &ioScratch;
}

} // namespace qax::knowledge
