#include "QAXSpecImageWriter.h"

#include <algorithm>
#include <cstring>

#include "QAXCompoundContainer.h"
#include "QAXDocument.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecChange.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"

namespace qax::spec {

namespace {

using Image = QAXSpecDocImage;

// Writes into what the slot held before, so a feature's strings and vectors keep their room.
// Inlined: it runs once per value.
[[gnu::always_inline]] inline void Put(Image::Data& oData, const Element& iElement) {
  if (const int64_t* i = std::get_if<int64_t>(&iElement)) {
    oData = *i;
  } else if (const double* r = std::get_if<double>(&iElement)) {
    oData = *r;
  } else if (const Text* s = TextOf(iElement)) {
    if (auto* t = std::get_if<std::string>(&oData))
      t->assign(s->view());
    else
      oData = std::string(s->view());
  } else if (const OctetsBox* o = OctetsOf(iElement)) {
    if (auto* t = std::get_if<Image::Octets>(&oData))
      t->assign(o->begin(), o->end());
    else
      oData = Image::Octets(o->begin(), o->end());
  } else if (QAXSpecFeature* f = FeatureOf(iElement)) {
    oData = Image::FeatureRef{f->Id()};
  } else {
    oData = std::monostate();
  }
}

class Values {
public:
  explicit Values(std::vector<Image::Value>& oValues) : _values(oValues) {}
  ~Values() { _values.resize(_n); }
  // Room for that many more at once: a long list grows its vector once, not by doubling.
  void Expect(size_t iCount) {
    if (_n + iCount > _values.capacity())
      _values.reserve(_n + iCount);
  }
  [[gnu::always_inline]] Image::Value& Add(const std::string& iAttr, int iPos) {
    if (_n == _values.size())
      _values.emplace_back();
    Image::Value& v = _values[_n++];
    if (v.attr != iAttr) // features of one start-up list their attributes alike
      v.attr.assign(iAttr);
    v.pos = iPos;
    return v;
  }

private:
  std::vector<Image::Value>& _values;
  size_t _n = 0;
};

} // namespace

const std::string& DocumentSource::NewName(int iAttr) {
  if (iAttr < 0 || iAttr >= kCachedNames)
    return AttrName(iAttr);
  if (size_t(iAttr) >= _attrNames.size())
    _attrNames.resize(size_t(iAttr) + 1, nullptr);
  const std::string*& name = _attrNames[size_t(iAttr)];
  if (!name)
    name = &AttrName(iAttr); // the table's names never move
  return *name;
}

// A feature without attributes of its own finds a key through its start-up, then its reference:
// features sharing both find the same one.
const QAXSpecAttrKeyImpl* DocumentSource::NewKey(KnownKey& oKnown, const QAXSpecFeature* iFeature,
                                                 const QAXSpecStartUpData* iData,
                                                 const QAXSpecFeature* iReference, int iAttr) {
  oKnown = {iData, iReference, iAttr, true, iFeature->FindKey(iAttr)};
  return oKnown.key;
}

void DocumentSource::AddValues(const QAXSpecFeature* iFeature, bool iOwnKeys,
                               std::vector<Image::Value>& oValues) {
  Values out(oValues);
  size_t count = 0;
  for (const LocalValue& v : iFeature->Values().All())
    count += v.isList && v.items.size() > 1 ? v.items.size() : 1;
  // The room a long list took goes back once a smaller feature follows: it is not held until the
  // save ends.
  if (oValues.capacity() > kKeptValues && count * 4 < oValues.capacity()) {
    std::vector<Image::Value> smaller;
    smaller.reserve(count);
    oValues.swap(smaller);
  }
  if (count == 0)
    return;
  out.Expect(count);
  const QAXSpecStartUpData* data = iFeature->StartUpData();
  const QAXSpecFeature* reference = iFeature->Reference();
  for (const LocalValue& v : iFeature->Values().All()) {
    const std::string& attr = NameOf(v.attr);
    const QAXSpecAttrKeyImpl* key =
        iOwnKeys ? iFeature->FindKey(v.attr) : KeyOf(iFeature, data, reference, v.attr);
    if (key && key->IsOctetList()) {
      const OctetsBox* o = OctetsOf(v.single);
      if (o && !o->empty())
        Put(out.Add(attr, 1).data, v.single);
      else
        out.Add(attr, -1).data = std::monostate();
    } else if (v.isList) {
      if (v.items.empty())
        out.Add(attr, -1).data = std::monostate();
      for (size_t i = 0; i < v.items.size(); ++i)
        Put(out.Add(attr, int(i + 1)).data, v.items[i]);
    } else if (v.single.index() != 0) {
      Put(out.Add(attr, 0).data, v.single);
    }
  }
}

DocumentSource::DocumentSource(QAXDocument* iDocument) {
  _header.documentType = iDocument->GetType().Str();
  _header.documentUuid = iDocument->GetUuid();
  _header.lastSaveTime = Now();
  for (const QAXDocument::Property& p : iDocument->GetProperties()) {
    Image::Property out;
    out.key = p.key;
    std::visit([&](const auto& v) { out.value = v; }, p.value);
    _header.properties.push_back(std::move(out));
  }
  _header.preview = iDocument->GetPreviewData();

  QAXSpecDocState* state = QAXSpecDocState::Find(iDocument);
  if (!state)
    return;
  _containers = state->Containers();
  const QAXCompoundContainer::Member* root =
      iDocument->Compound() ? iDocument->Compound()->FindRoot() : nullptr;
  const QAXSpecFeature* lastStartUp = nullptr;
  for (QAXSpecContainer* c : _containers) {
    Image::Container out;
    out.id = c->Id();
    out.name = c->Name();
    out.type = c->Type();
    out.lateType = c->LateType();
    out.applicative = c->IsApplicative();
    out.isRoot = root && root->container->GetImpl() == c;
    for (QAXSpecCatalog* catalog : c->Catalogs())
      out.catalogs.push_back(catalog->FileName());
    _header.containers.push_back(std::move(out));
    for (QAXSpecFeature* f = c->FirstMember(); f; f = f->NextMember())
      if (QAXSpecFeature* su = f->StartUpFeature(); su != lastStartUp) {
        UseStartUp(su);
        lastStartUp = su;
      }
  }
  _next = _containers.empty() ? nullptr : _containers.front()->FirstMember();
}

void DocumentSource::UseStartUp(const QAXSpecFeature* iStartUp) {
  const QAXSpecStartUpData* data = iStartUp->StartUpData();
  if (!data || !_dataSeen.try_emplace(data, 0).second)
    return;
  const auto [seen, added] =
      _startUpsSeen.try_emplace(std::pair(data->def.catalog, data->def.name), 0);
  if (!added) {
    _dataSeen[data] = seen->second; // another start-up of the same catalog and name
    return;
  }
  if (data->super)
    UseStartUp(data->super);
  QAXSpecStartUpDef def = data->def;
  if (def.catalog.empty())
    def.attrs.clear(); // a free feature's attributes are its own
  _header.startUps.push_back(std::move(def));
  const size_t place = _header.startUps.size();
  seen->second = _dataSeen[data] = place < UINT32_MAX ? uint32_t(place) : 0;
}

// Each start-up's features fill values of the same attributes and kinds: they keep a vector of
// their own, whose strings and octets are written over rather than made again.
void DocumentSource::UseValuesOf(uint32_t iPlace) {
  if (iPlace == _valuesOf)
    return;
  if (_parked.size() <= std::max(iPlace, _valuesOf))
    _parked.resize(size_t(std::max(iPlace, _valuesOf)) + 1);
  std::vector<Image::Value>& values = _feature.values;
  if (values.capacity() <= kKeptValues)
    _parked[_valuesOf].swap(values);
  std::vector<Image::Value>().swap(values); // a long list's room goes back
  values.swap(_parked[iPlace]);
  _valuesOf = iPlace;
}

const QAXSpecDocImage::Feature* DocumentSource::Next() {
  while (!_next) {
    if (++_container >= _containers.size())
      return nullptr;
    _next = _containers[_container]->FirstMember();
  }
  QAXSpecFeature* f = _next;
  _next = f->NextMember();
  const QAXSpecStartUpData* data = f->StartUpFeature()->StartUpData();
  Image::Feature& out = _feature;
  out.id = f->Id();
  out.containerId = f->Container()->Id();
  // Into the room the last name left; cut at a NUL as the name's C text would be.
  f->NameUTF8(out.name);
  // Runs of features share their start-up: its texts stay from the last one.
  if (data != _lastData || !_started) {
    out.startUpCatalog.assign(data ? data->def.catalog : std::string());
    out.startUp.assign(data ? data->def.name : std::string());
    out.lateType.assign(out.startUp);
    const auto place = _dataSeen.find(data);
    out.startUpPlace.index = place == _dataSeen.end() ? 0 : place->second;
    _lastData = data;
    UseValuesOf(out.startUpPlace.index);
  }
  out.referenceId = f->Reference() ? f->Reference()->Id() : 0;
  out.fatherId = f->Father() ? f->Father()->Id() : 0;
  // Most features hang on their father by one attribute: its name stays from the last one.
  const int fatherAttr = f->Father() ? f->FatherAttr() : kNoFather;
  if (fatherAttr != _lastFatherAttr || !_started) {
    out.fatherAttr.assign(f->Father() ? NameOf(fatherAttr) : std::string());
    _lastFatherAttr = fatherAttr;
  }
  _started = true;
  out.alias.clear();
  out.created = f->Created();
  out.modified = f->Modified();
  out.instanceCounter = f->InstanceCounter();
  out.addedAttrs.clear();
  const std::vector<QAXSpecAttrKeyImpl*>& added = f->AddedKeys();
  for (const QAXSpecAttrKeyImpl* k : added)
    out.addedAttrs.push_back(k->Def());
  AddValues(f, !added.empty(), out.values);
  return &out;
}

} // namespace qax::spec
