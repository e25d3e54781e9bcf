// What a paste made: each original feature with its copy (components included), in the order
// the copies were made. Holds a reference on both. Answers carry one reference.
#pragma once

#include <unordered_map>
#include <vector>

#include "QAXListValQAXBaseUnknown_var.h"

class QAXBaseUnknown_Associations {
public:
  QAXBaseUnknown_Associations() = default;
  QAXBaseUnknown_Associations(const QAXBaseUnknown_Associations& iOther);
  QAXBaseUnknown_Associations& operator=(const QAXBaseUnknown_Associations& iOther);

  void Associate(QAXBaseUnknown* iSource, QAXBaseUnknown* iCopy);
  // The copy of an original, or null.
  QAXBaseUnknown* IsAssociatedTo(QAXBaseUnknown* iSource) const;
  // The original of a copy, or null.
  QAXBaseUnknown* WasAssociatedTo(QAXBaseUnknown* iCopy) const;
  // The copies in creation order.
  QAXListValQAXBaseUnknown_var GetIsAssociatedTo() const;
  // Every (original, copy) pair, in creation order.
  const std::vector<std::pair<QAXBaseUnknown_var, QAXBaseUnknown_var>>& Pairs() const {
    return _pairs;
  }
  void Clear();

private:
  void Index();

  std::vector<std::pair<QAXBaseUnknown_var, QAXBaseUnknown_var>> _pairs;
  std::unordered_map<QAXBaseUnknown*, size_t> _bySource, _byCopy;
};
