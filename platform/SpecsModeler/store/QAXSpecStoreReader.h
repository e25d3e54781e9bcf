// Internal to the store: reads every table of a checked version-1 database into an image. A row
// of a wrong type, a missing meta key or a row of a missing owner throws Failure (Corrupted);
// the image's own rules are checked afterwards by the caller (QAXSpecCheckDocImage).
#pragma once

#include "QAXSpecDocImage.h"

namespace qax::store {

class Database;

// Fails (Corrupted) unless every table of the format is present as a table.
void CheckTables(Database& ioDb);

void ReadImage(Database& ioDb, QAXSpecDocImage& oImage);

// Only the preview table: empty when the document has none.
void ReadPreviewTable(Database& ioDb, QAXSpecDocImage::Octets& oImage);

} // namespace qax::store
