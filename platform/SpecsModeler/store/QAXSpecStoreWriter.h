// Internal to the store: writes a sound image (QAXSpecCheckDocImage) into the tables of a new,
// empty database, inside the caller's transaction. Failures throw Failure (SaveFailed).
#pragma once

#include "QAXSpecDocImage.h"

namespace qax::store {

class Database;

void WriteImage(Database& ioDb, const QAXSpecDocImage& iImage);

} // namespace qax::store
