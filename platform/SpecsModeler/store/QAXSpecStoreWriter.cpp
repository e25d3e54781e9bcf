#include "QAXSpecStoreWriter.h"

#include <string>
#include <unordered_map>

#include "QAXSpecStoreDb.h"
#include "QAXSpecStoreSchema.h"
#include "QAXSpecStoreStmt.h"

namespace qax::store {

namespace {

using Image = QAXSpecDocImage;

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
    if (const int64_t* v = std::get_if<int64_t>(&p.value)) {
      prop.BindInt(2, QAXSpecKindInteger);
      prop.BindInt(3, *v);
    } else if (const double* r = std::get_if<double>(&p.value)) {
      prop.BindInt(2, QAXSpecKindReal);
      prop.BindReal(3, *r);
    } else {
      prop.BindInt(2, QAXSpecKindString);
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

// Start-ups get row ids 1..n in image order; answers (catalog '\n' name) -> row id.
std::unordered_map<std::string, int64_t> WriteStartUps(Database& db, const Image& iImage) {
  std::unordered_map<std::string, int64_t> ids;
  Statement su(db, "INSERT INTO startups(id, name, catalog, super) VALUES(?, ?, ?, ?)");
  Statement attr(db, "INSERT INTO startup_attrs(startup, name, kind, element_kind, quality,"
                     " default_v, ord) VALUES(?, ?, ?, ?, ?, ?, ?)");
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    int64_t id = int64_t(i) + 1;
    su.BindInt(1, id);
    su.BindText(2, s.name);
    su.BindText(3, s.catalog);
    su.BindText(4, s.superName);
    su.Run();
    WriteAttrDefs(attr, id, s.attrs);
    ids.emplace(s.catalog + '\n' + s.name, id);
  }
  return ids;
}

void BindValue(Statement& s, const Image::Data& d) {
  for (int c = 4; c <= 8; ++c)
    s.BindNull(c);
  switch (d.index()) {
  case 1:
    s.BindInt(4, std::get<int64_t>(d));
    break;
  case 2:
    s.BindReal(5, std::get<double>(d));
    break;
  case 3:
    s.BindText(6, std::get<std::string>(d));
    break;
  case 4:
    s.BindBlob(7, std::get<Image::Octets>(d));
    break;
  case 5:
    s.BindInt(8, std::get<Image::FeatureRef>(d).id);
    break;
  default:
    break;
  }
}

void WriteFeatures(Database& db, const Image& iImage,
                   const std::unordered_map<std::string, int64_t>& iStartUps) {
  Statement feat(db, "INSERT INTO features(id, container_id, name, startup, late_type,"
                     " reference_id, father_id, father_attr, alias, created, modified,"
                     " instance_counter, ord) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  Statement attr(db, "INSERT INTO feature_attrs(feature_id, name, kind, element_kind, quality,"
                     " default_v, ord) VALUES(?, ?, ?, ?, ?, ?, ?)");
  Statement val(db, "INSERT INTO vals(feature_id, attr, pos, int_v, real_v, text_v, blob_v,"
                    " feature_v) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
  std::string key, lastKey;
  int64_t lastStartUp = 0;
  for (size_t i = 0; i < iImage.features.size(); ++i) {
    const Image::Feature& f = iImage.features[i];
    key.assign(f.startUpCatalog).append(1, '\n').append(f.startUp);
    if (key != lastKey) { // features of one start-up tend to come together
      lastStartUp = iStartUps.at(key);
      lastKey = key;
    }
    feat.BindInt(1, f.id);
    feat.BindInt(2, f.containerId);
    feat.BindText(3, f.name);
    feat.BindInt(4, lastStartUp);
    feat.BindText(5, f.lateType);
    if (f.referenceId)
      feat.BindInt(6, f.referenceId);
    else
      feat.BindNull(6);
    if (f.fatherId)
      feat.BindInt(7, f.fatherId);
    else
      feat.BindNull(7);
    feat.BindText(8, f.fatherAttr);
    feat.BindText(9, f.alias);
    feat.BindInt(10, f.created);
    feat.BindInt(11, f.modified);
    feat.BindInt(12, f.instanceCounter);
    feat.BindInt(13, int64_t(i));
    feat.Run();
    WriteAttrDefs(attr, f.id, f.addedAttrs);
    for (const Image::Value& v : f.values) {
      val.BindInt(1, f.id);
      val.BindText(2, v.attr);
      val.BindInt(3, v.pos);
      BindValue(val, v.data);
      val.Run();
    }
  }
}

} // namespace

void WriteImage(Database& ioDb, const QAXSpecDocImage& iImage) {
  WriteMeta(ioDb, iImage);
  WriteContainers(ioDb, iImage);
  WriteFeatures(ioDb, iImage, WriteStartUps(ioDb, iImage));
  if (!iImage.preview.empty()) {
    Statement prev(ioDb, "INSERT INTO preview(image) VALUES(?)");
    prev.BindBlob(1, iImage.preview);
    prev.Run();
  }
}

} // namespace qax::store
