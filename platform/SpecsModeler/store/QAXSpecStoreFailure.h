// Internal to the store: how a failure deep in writing or reading reaches QAXSpecStore, which
// turns it into a QAXSpecStoreResult. Never leaves the store.
#pragma once

#include <string>

#include "QAXSpecStoreResult.h"

namespace qax::store {

struct Failure {
  QAXSpecStoreResult::Code code;
  std::string reason;
  QAXSpecStoreResult::Check check = QAXSpecStoreResult::Content; // for Corrupted
};

} // namespace qax::store
