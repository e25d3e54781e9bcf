/*
 * Reads a document out of its SQLite tables, checks it and hands it to a sink: first the header,
 * then the expected count, then the features one by one. Version 1 keeps a row for each feature,
 * attribute and value, so ReadVersionOne builds and checks the whole image before the sink sees
 * anything. Version 2 keeps packed chunks, which ReadDocument unpacks, checks and passes on as it
 * goes, verifying the checksum once the last chunk is read. Cells go through Row, which refuses a
 * value of the wrong type and names the table and column. CheckTables tells whether the tables of
 * a version are there.
 */
#include "QAXSpecStoreReader.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <utility>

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

// Typed column reads that refuse a value of another type instead of converting it.
class Row {
public:
  // Holds references and the bare pointer to the table's name, so the database, the statement and
  // the name must outlive it.
  Row(Database& iDb, Statement& iStmt, const char* iTable) : _db(iDb), _s(iStmt), _table(iTable) {}

  bool IsNull(int c) const { return _s.Type(c) == SQLITE_NULL; }
  int Type(int c) const { return _s.Type(c); }
  int64_t Int(int c) const {
    Expect(c, SQLITE_INTEGER, "an integer");
    return _s.Int(c);
  }
  int SmallInt(int c) const {
    int64_t v = Int(c);
    // Refused rather than cut: 4294967297 would otherwise become 1 in an int.
    if (v < INT32_MIN || v > INT32_MAX)
      Bad(c, "an integer out of range");
    return int(v);
  }
  bool Bool(int c) const {
    int64_t v = Int(c);
    if (v != 0 && v != 1)
      Bad(c, "a truth value other than 0 or 1");
    return v == 1;
  }
  double Real(int c) const {
    Expect(c, SQLITE_FLOAT, "a real");
    return _s.Real(c);
  }
  std::string Text(int c) const {
    Expect(c, SQLITE_TEXT, "a text");
    return _s.Text(c);
  }
  Image::Octets Blob(int c) const {
    Expect(c, SQLITE_BLOB, "octets");
    return _s.Blob(c);
  }
  // 0 for NULL, else a positive identifier.
  int64_t OptionalId(int c) const {
    // NULL is the one way to say "none": a stored 0 is refused, so the 0 answered here cannot be
    // mistaken for an identifier in the table.
    if (IsNull(c))
      return 0;
    int64_t v = Int(c);
    if (v <= 0)
      Bad(c, "an identifier that is not positive");
    return v;
  }
  QAXSpecAttrDef::Default Default(int c) const {
    // The cell's own type decides the kind of the default, and NULL means no default; the
    // attribute's declared kind is not consulted here.
    switch (_s.Type(c)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return _s.Int(c);
    case SQLITE_FLOAT:
      return _s.Real(c);
    case SQLITE_TEXT:
      return _s.Text(c);
    default:
      Bad(c, "a default of no value kind");
    }
  }
  [[noreturn]] void Bad(int c, const std::string& iWhat) const {
    // Columns are counted from 1 in the order of the SELECT, not of the table: index 3 is reported
    // as column 4.
    _db.Fail(std::string("table ") + _table + ", column " + std::to_string(c + 1) + ": " + iWhat);
  }

private:
  void Expect(int c, int iType, const char* iWhat) const {
    // The type must be asked before the value is read, since SQLite leaves it undefined once a
    // read has converted the cell.
    if (_s.Type(c) != iType)
      Bad(c, std::string("not ") + iWhat);
  }
  Database& _db;
  Statement& _s;
  const char* _table;
};

// Rows read with their "ord" column, put in that order once all are read.
template <class T>
void SortByOrd(std::vector<std::pair<int64_t, T>>& ioRows, std::vector<T>& oOut) {
  // Only the relative order of "ord" matters: rows with 5, 2, 9 end up as 2, 5, 9 at places 0, 1,
  // 2. Gaps are accepted and equal numbers keep the order they were read in.
  auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(ioRows.begin(), ioRows.end(), less))
    std::stable_sort(ioRows.begin(), ioRows.end(), less);
  oOut.clear();
  oOut.reserve(ioRows.size());
  for (auto& r : ioRows)
    oOut.push_back(std::move(r.second));
}

// What version 2 adds to the meta table.
struct PackedMeta {
  // -1 stands for a count not found, which ReadMeta refuses; 0 is a valid count, that of a
  // document without features.
  int64_t features = -1;
  // SQLite integers are signed, so the checksums are kept as read and cast to uint64_t when
  // compared.
  int64_t checksum = 0;
  int64_t previewChecksum = 0;
  bool checksums = false;
};

// Reads the meta table, then the properties. oPacked is null for version 1, where the feature
// count and checksums are neither required nor looked at. Other unknown keys are passed over.
void ReadMeta(Database& db, Image& oImage, PackedMeta* oPacked) {
  Statement s(db, "SELECT key, value FROM meta");
  Row r(db, s, "meta");
  bool type = false, uuid = false, saved = false;
  int sums = 0;
  while (s.Step()) {
    std::string key = r.Text(0);
    if (key == kMetaType) {
      oImage.documentType = r.Text(1);
      type = true;
    } else if (key == kMetaUuid) {
      oImage.documentUuid = r.Text(1);
      uuid = true;
    } else if (key == kMetaSaved) {
      oImage.lastSaveTime = r.Int(1);
      saved = true;
    } else if (oPacked && key == kMetaFeatures) {
      oPacked->features = r.Int(1);
      if (oPacked->features < 0)
        r.Bad(1, "a negative feature count");
    } else if (oPacked && key == kMetaChecksum) {
      oPacked->checksum = r.Int(1);
      ++sums;
    } else if (oPacked && key == kMetaPreviewChecksum) {
      oPacked->previewChecksum = r.Int(1);
      ++sums;
    }
  }
  // Flags, not the values, tell what was found: an empty text or a time of 0 is a value like any
  // other.
  if (!type || !uuid || !saved)
    db.Fail("table meta: the document type, UUID or save time is missing");
  if (oPacked && (oPacked->features < 0 || sums != 2))
    db.Fail("table meta: the feature count or a checksum is missing");

  Statement p(db, "SELECT key, kind, value FROM properties");
  Row pr(db, p, "properties");
  while (p.Step()) {
    Image::Property prop;
    prop.key = pr.Text(0);
    // The kind column chooses how the value is read, and Row insists that the cell has that type:
    // an integer kind with a text cell is refused.
    switch (pr.Int(1)) {
    case QAXSpecKindInteger:
      prop.value = pr.Int(2);
      break;
    case QAXSpecKindReal:
      prop.value = pr.Real(2);
      break;
    case QAXSpecKindString:
      prop.value = pr.Text(2);
      break;
    default:
      pr.Bad(1, "an unknown property kind");
    }
    oImage.properties.push_back(std::move(prop));
  }
  // The image keeps properties by key. HeaderBytes sorts its own pointers in the same way, so the
  // checksum does not depend on this step.
  auto less = [](const Image::Property& a, const Image::Property& b) { return a.key < b.key; };
  if (!std::is_sorted(oImage.properties.begin(), oImage.properties.end(), less))
    std::stable_sort(oImage.properties.begin(), oImage.properties.end(), less);
}

void ReadContainers(Database& db, Image& oImage) {
  Statement s(db, "SELECT id, name, type, late_type, applicative, is_root, ord FROM containers");
  Row r(db, s, "containers");
  std::vector<std::pair<int64_t, Image::Container>> rows;
  while (s.Step()) {
    Image::Container c;
    c.id = r.Int(0);
    c.name = r.Text(1);
    c.type = r.Text(2);
    c.lateType = r.Text(3);
    c.applicative = r.Bool(4);
    c.isRoot = r.Bool(5);
    rows.emplace_back(r.Int(6), std::move(c));
  }
  SortByOrd(rows, oImage.containers);

  // Catalog rows are gathered by container first, as they come in no particular order.
  std::unordered_map<int64_t, std::vector<std::pair<int64_t, std::string>>> catalogs;
  Statement cs(db, "SELECT container_id, catalog, ord FROM container_catalogs");
  Row cr(db, cs, "container_catalogs");
  while (cs.Step())
    catalogs[cr.Int(0)].emplace_back(cr.Int(2), cr.Text(1));
  for (Image::Container& c : oImage.containers) {
    auto it = catalogs.find(c.id);
    if (it == catalogs.end())
      continue;
    SortByOrd(it->second, c.catalogs);
    // Removing what was handed out leaves the rows without a container: with catalogs for 1 and 7
    // but containers 1 and 2, 7 remains and is reported below.
    catalogs.erase(it);
  }
  if (!catalogs.empty())
    db.Fail("table container_catalogs: a row of missing container " +
            std::to_string(catalogs.begin()->first));
}

// Reads attribute definitions keyed by owner; answers owner -> definitions in order.
std::unordered_map<int64_t, std::vector<QAXSpecAttrDef>>
ReadAttrDefs(Database& db, const char* iSql, const char* iTable) {
  // Serves start-ups and features alike, so both queries must give owner, name, kind, element
  // kind, quality, default and ord in this order. Whether an owner exists is left to the caller.
  std::unordered_map<int64_t, std::vector<std::pair<int64_t, QAXSpecAttrDef>>> rows;
  Statement s(db, iSql);
  Row r(db, s, iTable);
  while (s.Step()) {
    QAXSpecAttrDef a;
    a.name = r.Text(1);
    a.kind = r.SmallInt(2);
    a.elementKind = r.SmallInt(3);
    a.quality = r.SmallInt(4);
    a.defaultValue = r.Default(5);
    rows[r.Int(0)].emplace_back(r.Int(6), std::move(a));
  }
  std::unordered_map<int64_t, std::vector<QAXSpecAttrDef>> out;
  for (auto& [owner, defs] : rows)
    SortByOrd(defs, out[owner]);
  return out;
}

// Answers start-up row id -> its index in oImage.startUps.
std::unordered_map<int64_t, size_t> ReadStartUps(Database& db, Image& oImage) {
  std::unordered_map<int64_t, size_t> index;
  // The order matters: packed features name a start-up by its place in this list, so another order
  // would give them the wrong start-ups. Version 1 goes by row identifier through the index
  // instead.
  Statement s(db, "SELECT id, name, catalog, super FROM startups ORDER BY id");
  Row r(db, s, "startups");
  while (s.Step()) {
    QAXSpecStartUpDef d;
    int64_t id = r.Int(0);
    d.name = r.Text(1);
    d.catalog = r.Text(2);
    d.superName = r.Text(3);
    // The size before the push is the place the start-up is about to take.
    index.emplace(id, oImage.startUps.size());
    oImage.startUps.push_back(std::move(d));
  }
  auto attrs = ReadAttrDefs(db,
                            "SELECT startup, name, kind, element_kind, quality, default_v, ord"
                            " FROM startup_attrs",
                            "startup_attrs");
  for (auto& [owner, defs] : attrs) {
    auto it = index.find(owner);
    if (it == index.end())
      db.Fail("table startup_attrs: a row of missing start-up " + std::to_string(owner));
    oImage.startUps[it->second].attrs = std::move(defs);
  }
  return index;
}

// Tied to the query on vals in ReadFeatures: columns 3 to 7 are integer, real, text, octets and
// feature. At most one may be filled; with none, the value is empty.
Image::Data ReadData(const Row& r) {
  Image::Data d;
  int set = 0;
  if (!r.IsNull(3)) {
    d = r.Int(3);
    ++set;
  }
  if (!r.IsNull(4)) {
    d = r.Real(4);
    ++set;
  }
  if (!r.IsNull(5)) {
    d = r.Text(5);
    ++set;
  }
  if (!r.IsNull(6)) {
    d = r.Blob(6);
    ++set;
  }
  if (!r.IsNull(7)) {
    // The cell is not NULL here, so OptionalId answers a positive identifier or fails.
    d = Image::FeatureRef{r.OptionalId(7)};
    ++set;
  }
  if (set > 1)
    r.Bad(3, "a value held in two columns");
  return d;
}

// Needs the header's start-ups already read, as it copies their names into the features.
// Attributes and values are attached afterwards through an index by identifier.
void ReadFeatures(Database& db, Image& oImage,
                  const std::unordered_map<int64_t, size_t>& iStartUps) {
  Statement s(db, "SELECT id, container_id, name, startup, late_type, reference_id, father_id,"
                  " father_attr, alias, created, modified, instance_counter, ord FROM features");
  Row r(db, s, "features");
  std::vector<std::pair<int64_t, Image::Feature>> rows;
  while (s.Step()) {
    Image::Feature f;
    f.id = r.Int(0);
    f.containerId = r.Int(1);
    f.name = r.Text(2);
    // The row identifier is turned into a place in the list; catalog and name are copied from
    // there.
    auto su = iStartUps.find(r.Int(3));
    if (su == iStartUps.end())
      r.Bad(3, "a missing start-up");
    f.startUpCatalog = oImage.startUps[su->second].catalog;
    f.startUp = oImage.startUps[su->second].name;
    f.lateType = r.Text(4);
    f.referenceId = r.OptionalId(5);
    f.fatherId = r.OptionalId(6);
    f.fatherAttr = r.Text(7);
    f.alias = r.Text(8);
    f.created = r.Int(9);
    f.modified = r.Int(10);
    f.instanceCounter = r.Int(11);
    rows.emplace_back(r.Int(12), std::move(f));
  }
  SortByOrd(rows, oImage.features);

  // Built after the sort, because it holds places in the sorted list; from here on the list must
  // not be reordered or resized.
  std::unordered_map<int64_t, size_t> index;
  index.reserve(oImage.features.size());
  for (size_t i = 0; i < oImage.features.size(); ++i)
    if (!index.emplace(oImage.features[i].id, i).second)
      db.Fail("table features: identifier " + std::to_string(oImage.features[i].id) +
              " used twice");
  // A row that belongs to no feature fails here rather than being dropped.
  auto owner = [&](int64_t id, const char* iTable) -> Image::Feature& {
    auto it = index.find(id);
    if (it == index.end())
      db.Fail(std::string("table ") + iTable + ": a row of missing feature " + std::to_string(id));
    return oImage.features[it->second];
  };

  auto attrs = ReadAttrDefs(db,
                            "SELECT feature_id, name, kind, element_kind, quality, default_v, ord"
                            " FROM feature_attrs",
                            "feature_attrs");
  for (auto& [id, defs] : attrs)
    owner(id, "feature_attrs").addedAttrs = std::move(defs);

  Statement v(db, "SELECT feature_id, attr, pos, int_v, real_v, text_v, blob_v, feature_v FROM vals"
                  " ORDER BY feature_id, attr, pos");
  Row vr(db, v, "vals");
  Image::Feature* current = nullptr;
  while (v.Step()) {
    int64_t id = vr.Int(0);
    // Rows come grouped by feature, so the index is searched once for a run of them. The pointer
    // stays good since no feature is added any more.
    if (!current || current->id != id)
      current = &owner(id, "vals");
    Image::Value value;
    value.attr = vr.Text(1);
    value.pos = vr.SmallInt(2);
    value.data = ReadData(vr);
    current->values.push_back(std::move(value));
  }
  // A damaged index can hand rows out of key order; the image promises that order.
  auto less = [](const Image::Value& a, const Image::Value& b) {
    return a.attr != b.attr ? a.attr < b.attr : a.pos < b.pos;
  };
  for (Image::Feature& f : oImage.features)
    if (!std::is_sorted(f.values.begin(), f.values.end(), less))
      std::stable_sort(f.values.begin(), f.values.end(), less);
}

void ReadPreviewTable(Database& ioDb, QAXSpecDocImage::Octets& oImage) {
  Statement s(ioDb, "SELECT image FROM preview");
  Row r(ioDb, s, "preview");
  // A document without a preview has no row here, and the caller then gets empty octets, not what
  // oImage held before.
  oImage.clear();
  if (!s.Step())
    return;
  oImage = r.Blob(0);
  if (oImage.empty())
    r.Bad(0, "an empty preview");
  // A second step is the test for a second row; one image at most is accepted.
  if (s.Step())
    ioDb.Fail("table preview: more than one image");
}

// A reference to a missing feature keeps a reason of its own, apart from the other findings, which
// are reported as bad content.
[[noreturn]] void Fail(const QAXSpecDocImageChecker::Finding& iFinding) {
  throw Failure{QAXSpecStoreResult::Corrupted, iFinding.text,
                iFinding.rule == QAXSpecDocImageChecker::MissingFeature
                    ? QAXSpecStoreResult::MissingFeature
                    : QAXSpecStoreResult::Content};
}

// The packed features of a version-2 document, handed to the sink one by one. A damaged chunk
// stops the reading, but the checksum is still summed over every chunk: a damaged value is
// reported as a checksum that does not match, whatever it made of the bytes.
void ReadPackedFeatures(Database& db, const Image& iHeader, const PackedMeta& iMeta,
                        QAXSpecDocImageChecker& ioChecker, QAXSpecDocSink& ioSink) {
  Statement s(db, "SELECT chunk, count, data FROM features ORDER BY chunk");
  Row r(db, s, "features");
  // One unpacker serves the whole table: the first feature of a chunk is written as differences to
  // the last of the chunk before, so a chunk cannot be read alone or out of order.
  FeatureUnpacker unpacker(iHeader);
  Dictionary words;
  Decoder in(words);
  Checksum sum;
  std::optional<Failure> damage;
  int64_t expected = 0, total = 0;
  while (s.Step()) {
    // Chunks count from 1 without gaps: 1, 2, 4 fails at the third row, outside the try, so the
    // reading ends there.
    if (r.Int(0) != ++expected)
      r.Bad(0, "a chunk out of sequence");
    const int64_t count = r.Int(1);
    if (r.Type(2) != SQLITE_BLOB)
      r.Bad(2, "not octets");
    const auto [data, size] = s.BlobView(2);
    // Summed before the damage is looked at, so that the chunks after a damaged one still count.
    sum.Add(data, size);
    // Once a chunk has failed the carried state is no longer right, and unpacking the later ones
    // would give false features.
    if (damage)
      continue;
    try {
      in.Reset(data, size);
      for (int64_t i = 0; i < count; ++i) {
        Image::Feature& feature = unpacker.Unpack(in);
        // The checker must come before the sink, which may take the texts and values out of the
        // feature.
        ioChecker.Feature(feature);
        if (ioChecker.Current())
          Fail(ioChecker.Current());
        ioSink.Feature(feature);
        ++total;
      }
      // A count too small leaves bytes over, and a negative one runs no loop at all; either is
      // refused. A count too large runs out of bytes in Unpack.
      if (count < 0 || !in.AtEnd())
        r.Bad(1, "a count that does not match the packed features");
    } catch (const Failure& f) {
      // Kept until the checksum is known; the first failure stays, as later chunks are no longer
      // unpacked.
      damage = f;
    }
  }
  // The stated feature count goes into the sum, so a changed count shows here too. Tested before
  // the damage: a mismatch explains whatever went wrong while unpacking.
  if (uint64_t(iMeta.checksum) != ContentChecksum(iHeader, uint64_t(iMeta.features), sum.Value()))
    throw Failure{QAXSpecStoreResult::Corrupted, "the stored checksum is not that of the content",
                  QAXSpecStoreResult::Checksum};
  // With a matching checksum the bytes are those that were summed at saving, so the failure met
  // while unpacking is the one to report.
  if (damage)
    throw *damage;
  if (total != iMeta.features)
    db.Fail("table features: " + std::to_string(total) + " features of " +
            std::to_string(iMeta.features));
}

// Everything but the features; iPacked for version 2.
void ReadHeader(Database& db, Image& oHeader, PackedMeta* oPacked) {
  ReadMeta(db, oHeader, oPacked);
  ReadContainers(db, oHeader);
  // The index by row identifier is not needed: packed features go by place in the list.
  ReadStartUps(db, oHeader);
  ReadPreviewTable(db, oHeader.preview);
}

} // namespace

void CheckTables(Database& ioDb, long long iVersion) {
  Statement s(ioDb, "SELECT type FROM sqlite_schema WHERE name = ?");
  auto check = [&](const char* table) {
    // One statement serves the whole list: bound, stepped, and reset before the next name can be
    // bound. The type is read before the reset, which ends the row.
    s.BindText(1, table);
    bool found = s.Step();
    // A view or index of that name does not count as the table.
    bool isTable = found && s.Type(0) == SQLITE_TEXT && s.Text(0) == "table";
    s.Reset();
    if (!isTable)
      ioDb.Fail(std::string("table ") + table + " is missing", QAXSpecStoreResult::Tables);
  };
  if (iVersion == 1)
    for (const char* table : kTablesVersion1)
      check(table);
  else
    for (const char* table : kTablesVersion2)
      check(table);
}

void ReadVersionOne(Database& ioDb, QAXSpecDocSink& ioSink) {
  Image image;
  ReadMeta(ioDb, image, nullptr);
  ReadContainers(ioDb, image);
  // ReadStartUps runs first, as an argument, so the start-ups are in the image when ReadFeatures
  // looks them up.
  ReadFeatures(ioDb, image, ReadStartUps(ioDb, image));
  ReadPreviewTable(ioDb, image.preview);
  QAXSpecDocImageChecker checker;
  checker.Header(image);
  for (const Image::Feature& f : image.features)
    checker.Feature(f);
  // Asked after the last feature and before the sink is called, so a version-1 document that fails
  // the check hands nothing over.
  if (checker.End())
    Fail(checker.End());
  std::vector<Image::Feature> features;
  // The features are moved out so that the sink gets a header without them, as with version 2, and
  // then each one by itself.
  features.swap(image.features);
  ioSink.Header(image);
  ioSink.Expect(features.size());
  for (Image::Feature& f : features)
    ioSink.Feature(f);
}

// The sink receives features before the checksum is verified, so what it holds counts only once
// this returns; after a throw it must be discarded.
void ReadDocument(Database& ioDb, QAXSpecDocSink& ioSink) {
  Image header;
  PackedMeta meta;
  ReadHeader(ioDb, header, &meta);
  QAXSpecDocImageChecker checker;
  checker.Header(header);
  // Checked before the features are unpacked, since they refer to the header's start-ups.
  if (checker.Current())
    Fail(checker.Current());
  // The stated count is only a hint until the checksum is verified: never more than the bytes.
  const int64_t bytes = ioDb.QueryInt("PRAGMA page_count") * ioDb.QueryInt("PRAGMA page_size");
  // A packed feature takes more than 4 bytes (flags, identifier, start-up, name, time stamp and
  // value count), so the limit does not cut a true count. A file of 10 pages of 4096 bytes allows
  // 10240, even if the count claims a billion.
  const size_t expected = size_t(std::min(meta.features, bytes / 4));
  checker.Expect(expected);
  // The header is used again below, for the start-ups and the checksum, so the sink must leave its
  // content in place.
  ioSink.Header(header);
  ioSink.Expect(expected);
  ReadPackedFeatures(ioDb, header, meta, checker, ioSink);
  // What can be judged only with the last feature read is asked here, once the checksum has been
  // found to match.
  if (checker.End())
    Fail(checker.End());
}

// Reads the preview without touching the features or the document's checksum. Version 1 stores no
// checksum for it, so there the image is answered as found.
void ReadPreview(Database& ioDb, long long iVersion, QAXSpecDocImage::Octets& oImage) {
  ReadPreviewTable(ioDb, oImage);
  if (iVersion == 1)
    return;
  Image header;
  PackedMeta meta;
  ReadMeta(ioDb, header, &meta);
  // Also tested without a preview: the checksum must then be that of no bytes, so a preview row
  // that was lost is noticed.
  if (uint64_t(meta.previewChecksum) != PreviewChecksum(oImage))
    throw Failure{QAXSpecStoreResult::Corrupted, "the preview is not that of its checksum",
                  QAXSpecStoreResult::Checksum};
}

} // namespace qax::store
