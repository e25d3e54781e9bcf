/*
 * Empties a sequence of interface pointers, releasing the reference each element carries.
 */
#include "QAXSeqOfBaseUnknown.h"

void QAXSeqOfBaseUnknown::ReleaseAll() {
  std::vector<QAXBaseUnknown*> items;
  // Swapped out first, so code run by a Release already finds the sequence empty.
  items.swap(_items);
  for (QAXBaseUnknown* item : items)
    if (item)
      item->Release();
}
