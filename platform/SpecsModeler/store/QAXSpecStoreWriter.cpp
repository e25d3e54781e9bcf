/*
 * Writes a whole document into the tables of the current format, which must already exist. The
 * header is checked first and fills the small tables; the features are then pulled one by one from
 * the source, checked, packed and stored in chunks. The feature count and checksums go into meta
 * last, because they are known only once the features have been read. An unsound document throws
 * SaveFailed, possibly after rows were inserted, so the caller must not keep the database then.
 */
#include "QAXSpecStoreWriter.h"

#include <string>
#include <unordered_map>

#include "QAXSpecDocImageCheck.h"
#include "QAXSpecStoreCodec.h"
#include "QAXSpecStoreDb.h"
#include "QAXSpecStoreFailure.h"
#include "QAXSpecStorePacking.h"
#include "QAXSpecStoreSchema.h"
#include "QAXSpecStoreStmt.h"

namespace qax::store {

namespace {

using Image = QAXSpecDocImage;

// The column has no type, so the value keeps the SQLite type bound here; NULL stands for a default
// that holds none of the three.
void BindDefault(Statement& s, int i, const QAXSpecAttrDef::Default& d) {
  if (const int64_t* v = std::get_if<int64_t>(&d))
    s.BindInt(i, *v);
  else if (const double* r = std::get_if<double>(&d))
    s.BindReal(i, *r);
  else if (const std::string* t = std::get_if<std::string>(&d))
    s.BindText(i, *t);
  else
    s.BindNull(i);
}

void WriteAttrDefs(Statement& s, int64_t iOwner, const std::vector<QAXSpecAttrDef>& iDefs) {
  for (size_t k = 0; k < iDefs.size(); ++k) {
    const QAXSpecAttrDef& a = iDefs[k];
    s.BindInt(1, iOwner);
    s.BindText(2, a.name);
    s.BindInt(3, a.kind);
    s.BindInt(4, a.elementKind);
    s.BindInt(5, a.quality);
    BindDefault(s, 6, a.defaultValue);
    // The table is keyed by (startup, name) and so sorted by name; ord keeps the order of the
    // definitions.
    s.BindInt(7, int64_t(k));
    s.Run();
  }
}

void WriteMeta(Database& db, const Image& iImage) {
  Statement meta(db, "INSERT INTO meta(key, value) VALUES(?, ?)");
  meta.BindText(1, kMetaType);
  meta.BindText(2, iImage.documentType);
  meta.Run();
  meta.BindText(1, kMetaUuid);
  meta.BindText(2, iImage.documentUuid);
  meta.Run();
  meta.BindText(1, kMetaSaved);
  meta.BindInt(2, iImage.lastSaveTime);
  meta.Run();

  Statement prop(db, "INSERT INTO properties(key, kind, value) VALUES(?, ?, ?)");
  for (const Image::Property& p : iImage.properties) {
    prop.BindText(1, p.key);
    // The kind is stored beside the value and must agree with the type bound for it.
    if (const int64_t* v = std::get_if<int64_t>(&p.value)) {
      prop.BindInt(2, QAXSpecKindInteger);
      prop.BindInt(3, *v);
    } else if (const double* r = std::get_if<double>(&p.value)) {
      prop.BindInt(2, QAXSpecKindReal);
      prop.BindReal(3, *r);
    } else {
      prop.BindInt(2, QAXSpecKindString);
      // std::get throws if the value is not a string, so another alternative in the variant needs
      // its own branch above.
      prop.BindText(3, std::get<std::string>(p.value));
    }
    prop.Run();
  }
}

void WriteContainers(Database& db, const Image& iImage) {
  Statement cont(db, "INSERT INTO containers(id, name, type, late_type, applicative, is_root, ord)"
                     " VALUES(?, ?, ?, ?, ?, ?, ?)");
  Statement cat(db, "INSERT INTO container_catalogs(container_id, catalog, ord) VALUES(?, ?, ?)");
  for (size_t i = 0; i < iImage.containers.size(); ++i) {
    const Image::Container& c = iImage.containers[i];
    cont.BindInt(1, c.id);
    cont.BindText(2, c.name);
    cont.BindText(3, c.type);
    cont.BindText(4, c.lateType);
    cont.BindInt(5, c.applicative ? 1 : 0);
    cont.BindInt(6, c.isRoot ? 1 : 0);
    // The id comes from the image and need not follow its order, so the position is stored as
    // well.
    cont.BindInt(7, int64_t(i));
    cont.Run();
    for (size_t k = 0; k < c.catalogs.size(); ++k) {
      cat.BindInt(1, c.id);
      cat.BindText(2, c.catalogs[k]);
      cat.BindInt(3, int64_t(k));
      cat.Run();
    }
  }
}

// Start-ups get row ids 1..n in image order (packed features name them by that order).
void WriteStartUps(Database& db, const Image& iImage) {
  Statement su(db, "INSERT INTO startups(id, name, catalog, super) VALUES(?, ?, ?, ?)");
  Statement attr(db, "INSERT INTO startup_attrs(startup, name, kind, element_kind, quality,"
                     " default_v, ord) VALUES(?, ?, ?, ?, ?, ?, ?)");
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    // The start-up at index 2 gets row id 3. Its attributes carry the same id as their owner.
    int64_t id = int64_t(i) + 1;
    su.BindInt(1, id);
    su.BindText(2, s.name);
    su.BindText(3, s.catalog);
    su.BindText(4, s.superName);
    su.Run();
    WriteAttrDefs(attr, id, s.attrs);
  }
}

// The fault lies in the document handed over, not in a stored file, hence SaveFailed rather than
// Corrupted.
[[noreturn]] void Unsound(const QAXSpecDocImageChecker::Finding& iFinding) {
  throw Failure{QAXSpecStoreResult::SaveFailed, "the document is not sound: " + iFinding.text};
}

// The features packed into rows of about kChunkBytes; answers the checksum of the packed bytes
// and the number of features.
std::pair<uint64_t, int64_t> WriteFeatures(Database& db, QAXSpecDocSource& iSource,
                                           QAXSpecDocImageChecker& ioChecker) {
  Statement row(db, "INSERT INTO features(chunk, count, data) VALUES(?, ?, ?)");
  FeaturePacker packer(iSource.Header());
  Encoder out;
  Checksum sum;
  int64_t chunk = 0, inChunk = 0, total = 0;
  // Ends a chunk. The checksum takes the same bytes as the row, chunk by chunk in order, and the
  // buffer may be cleared only after Run, since the blob is bound without a copy.
  auto flush = [&] {
    // Keeps a document without features, or one whose last feature just filled a chunk, from
    // adding an empty row.
    if (inChunk == 0)
      return;
    sum.Add(out.Buffer());
    row.BindInt(1, ++chunk);
    row.BindInt(2, inChunk);
    row.BindBlob(3, out.Buffer());
    row.Run();
    out.Clear();
    inChunk = 0;
  };
  while (const Image::Feature* f = iSource.Next()) {
    // Each feature is checked before it is packed, so an unsound one never reaches the buffer.
    ioChecker.Feature(*f);
    if (ioChecker.Current())
      Unsound(ioChecker.Current());
    packer.Pack(*f, out);
    ++inChunk;
    ++total;
    // Tested after packing, so a feature is never split and a chunk may pass the limit by part of
    // its last one. Features of 30 KiB each give 30, 60, then 90 KiB, and the third ends the
    // chunk.
    if (out.Size() >= kChunkBytes)
      flush();
  }
  // Stores the last chunk, which is usually below the limit.
  flush();
  return {sum.Value(), total};
}

} // namespace

void WriteDocument(Database& ioDb, QAXSpecDocSource& iSource) {
  const QAXSpecDocImage& header = iSource.Header();
  QAXSpecDocImageChecker checker;
  checker.Header(header);
  if (checker.Current())
    Unsound(checker.Current());
  WriteMeta(ioDb, header);
  WriteContainers(ioDb, header);
  WriteStartUps(ioDb, header);
  const auto [packed, count] = WriteFeatures(ioDb, iSource, checker);
  // Asked only after the last feature, for findings that need the whole document.
  if (checker.End())
    Unsound(checker.End());
  Statement meta(ioDb, "INSERT INTO meta(key, value) VALUES(?, ?)");
  meta.BindText(1, kMetaFeatures);
  meta.BindInt(2, count);
  meta.Run();
  meta.BindText(1, kMetaChecksum);
  // SQLite integers are signed, so a checksum with its top bit set is stored as a negative number:
  // all 64 bits set becomes -1. Casting back to uint64_t restores it.
  meta.BindInt(2, int64_t(ContentChecksum(header, uint64_t(count), packed)));
  meta.Run();
  meta.BindText(1, kMetaPreviewChecksum);
  meta.BindInt(2, int64_t(PreviewChecksum(header.preview)));
  meta.Run();
  // An empty preview gets no row, but its checksum is written above all the same.
  if (!header.preview.empty()) {
    Statement prev(ioDb, "INSERT INTO preview(image) VALUES(?)");
    prev.BindBlob(1, header.preview);
    prev.Run();
  }
}

} // namespace qax::store
