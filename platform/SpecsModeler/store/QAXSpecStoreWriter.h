// Internal to the store: writes a document streamed by its source into the tables of a new,
// empty database of the current version, inside the caller's transaction, checking its
// soundness as it goes (QAXSpecDocImageChecker). Failures throw Failure (SaveFailed).
#pragma once

#include "QAXSpecDocStream.h"

namespace qax::store {

class Database;

void WriteDocument(Database& ioDb, QAXSpecDocSource& iSource);

} // namespace qax::store
