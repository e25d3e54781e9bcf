/*
 * Hands out layout ids from one atomic counter, skipping 0, which GetSlotHint treats as no layout.
 */
#include "QAXKnowledgeAttributeName.h"

namespace qax::knowledge {

std::uint32_t AttributeName::NewLayoutId() {
  static std::atomic<std::uint32_t> next{1};
  std::uint32_t id = next.fetch_add(1, std::memory_order_relaxed);
  if (id == 0)
    id = next.fetch_add(1, std::memory_order_relaxed); // after a wrap
  return id;
}

} // namespace qax::knowledge
