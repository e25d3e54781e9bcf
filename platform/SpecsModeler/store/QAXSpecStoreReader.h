// Internal to the store: reads the tables of a checked database, of either format version, and
// hands the document to a sink. A row of a wrong type, a missing meta key, a row of a missing
// owner, packed bytes that do not decode or do not match their checksum, or a document that
// breaks its rules (QAXSpecDocImageChecker) throws Failure (Corrupted) naming the check.
#pragma once

#include "QAXSpecDocImage.h"
#include "QAXSpecDocStream.h"

namespace qax::store {

class Database;

// Fails (Corrupted) unless every table of that format version is present as a table.
void CheckTables(Database& ioDb, long long iVersion);

void ReadVersionOne(Database& ioDb, QAXSpecDocSink& ioSink);
void ReadDocument(Database& ioDb, QAXSpecDocSink& ioSink);

// Only the preview table: empty when the document has none.
void ReadPreview(Database& ioDb, long long iVersion, QAXSpecDocImage::Octets& oImage);

} // namespace qax::store
