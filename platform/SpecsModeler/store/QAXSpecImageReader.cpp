#include "QAXSpecImageReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "QAXCompoundContainer.h"
#include "QAXDocContentDriver.h"
#include "QAXDocument.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCatalog.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecDocState.h"
#include "QAXSpecFeature.h"

namespace qax::spec {

namespace {

using Image = QAXSpecDocImage;

// The catalog's definitions: the file's current ones, replaced by those the document embeds.
std::vector<QAXSpecStartUpDef> Definitions(const std::string& iCatalog, const Image& iImage) {
  std::vector<QAXSpecStartUpDef> defs;
  QAXSpecCatalog::ReadDefinitions(iCatalog, defs);
  for (const QAXSpecStartUpDef& embedded : iImage.startUps) {
    if (embedded.catalog != iCatalog)
      continue;
    auto it = std::find_if(defs.begin(), defs.end(),
                           [&](const QAXSpecStartUpDef& d) { return d.name == embedded.name; });
    if (it != defs.end())
      *it = embedded;
    else
      defs.push_back(embedded);
  }
  return defs;
}

// An element made in place: in a value's slot, or at the end of a list, where it is made in one
// step instead of made empty and then assigned.
template <class T, class V> void Put(Element& oElement, const V& iValue) {
  oElement.emplace<T>(iValue);
}
template <class T, class V> void Put(ElementList& oItems, const V& iValue) {
  oItems.emplace_back(std::in_place_type<T>, iValue);
}
// An element that holds nothing yet: made over it, with no alternative to destroy first.
struct Fresh {
  Element& element;
};
template <class T, class V> void Put(Fresh oFresh, const V& iValue) {
  std::construct_at(&oFresh.element, std::in_place_type<T>, iValue);
}

// One element of a value checked against the kind it must have, taking what the value holds,
// into oOut (an element, or a list it is added to). A feature is named by its identifier, which
// the element holds until Finish. Made inline: it runs for every element read, and the call cost
// as much as the work.
template <class Out>
[[gnu::always_inline]] inline bool ToElement(Image::Data& iData, int iKind, Out&& oOut) {
  switch (iKind) {
  case QAXSpecKindInteger:
  case QAXSpecKindBoolean: {
    const int64_t* i = std::get_if<int64_t>(&iData);
    if (!i || *i < INT_MIN || *i > INT_MAX || (iKind == QAXSpecKindBoolean && *i != 0 && *i != 1))
      return false;
    Put<int64_t>(oOut, *i);
    return true;
  }
  case QAXSpecKindReal:
    if (const double* r = std::get_if<double>(&iData)) {
      Put<double>(oOut, *r);
      return true;
    }
    return false;
  case QAXSpecKindString:
    if (const std::string* s = std::get_if<std::string>(&iData)) {
      Put<Text>(oOut, *s);
      return true;
    }
    return false;
  case QAXSpecKindLink:
  case QAXSpecKindOctet:
    if (const Octets* o = std::get_if<Octets>(&iData)) {
      Put<OctetsBox>(oOut, *o);
      return true;
    }
    return false;
  case QAXSpecKindFeature:
    if (const Image::FeatureRef* f = std::get_if<Image::FeatureRef>(&iData)) {
      if (f->id <= 0)
        return false;
      Put<int64_t>(oOut, f->id);
      return true;
    }
    return false;
  default:
    return false;
  }
}

// What a feature slot holds while the load runs: the identifier of the feature it names.
const int64_t* NamedId(const Element& iElement) {
  return std::get_if<int64_t>(&iElement);
}

// True when each attribute's values come together, as the feature modeler writes them (iAttrs:
// the values' attribute numbers).
bool Grouped(const int* iAttrs, size_t iCount) {
  for (size_t i = 1; i < iCount; ++i)
    if (iAttrs[i] != iAttrs[i - 1])
      for (size_t j = 0; j + 1 < i; ++j)
        if (iAttrs[j] == iAttrs[i])
          return false;
  return true;
}

} // namespace

DocumentSink::DocumentSink(QAXDocument* iDocument)
    : _doc(iDocument), _state(QAXSpecDocState::Of(iDocument)) {}

bool DocumentSink::Bad(int64_t iId, const std::string& iWhat) {
  if (!_failed) {
    _failed = true;
    _reason = "feature " + std::to_string(iId) + ": " + iWhat;
  }
  return false;
}

bool DocumentSink::BadValue(const QAXSpecFeature* iOwner, int iAttr, const std::string& iWhat) {
  return Bad(iOwner->Id(), "value \"" + AttrName(iAttr) + "\": " + iWhat);
}

bool DocumentSink::Bad(const Image::Feature& iFeature, const std::string& iWhat) {
  return Bad(iFeature.id, iWhat);
}

void DocumentSink::Header(const QAXSpecDocImage& iHeader) {
  _header.startUps = iHeader.startUps;
  _doc->SetUuid(iHeader.documentUuid);
  std::vector<QAXDocument::Property> properties;
  for (const Image::Property& p : iHeader.properties) {
    QAXDocument::Property out{p.key, int64_t(0)};
    std::visit([&](const auto& v) { out.value = v; }, p.value);
    properties.push_back(std::move(out));
  }
  _doc->SetProperties(std::move(properties));
  _doc->SetPreviewData(iHeader.preview);
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  for (const Image::Container& c : iHeader.containers) {
    auto* made = new QAXSpecContainer(_doc, c.id, c.name, c.type, c.lateType);
    _state.AddContainer(made);
    for (const std::string& catalog : c.catalogs)
      if (!made->FindCatalog(catalog))
        made->AddCatalog(new QAXSpecCatalog(made, catalog, Definitions(catalog, _header)));
    if (driver && driver->IsKnownContainerType(c.type.c_str()))
      _doc->Compound()->AddMember(made, c.name, c.type, c.isRoot, c.applicative);
    else if (c.applicative)
      _doc->AddUnmadeApplicativeContainer(c.name);
  }
}

QAXSpecFeature* DocumentSink::StartUp(const Image::Feature& iFeature) {
  // One place of the file's start-ups is one catalog and name: no text compared.
  const uint32_t place = iFeature.startUpPlace.index;
  if (place != 0 && place < _byPlace.size() && _byPlace[place].startUp &&
      _byPlace[place].container == iFeature.containerId)
    return _byPlace[place].startUp;
  for (const KnownStartUp& k : _startUps)
    if (k.startUp && k.container == iFeature.containerId && k.name == iFeature.startUp &&
        k.catalog == iFeature.startUpCatalog) {
      if (place != 0 && place < _byPlace.size())
        _byPlace[place] = {iFeature.containerId, k.startUp};
      return k.startUp;
    }
  QAXSpecContainer* container = _state.FindContainer(iFeature.containerId);
  QAXSpecCatalog* catalog = container->FindCatalog(iFeature.startUpCatalog);
  if (!catalog) {
    catalog = new QAXSpecCatalog(container, iFeature.startUpCatalog,
                                 Definitions(iFeature.startUpCatalog, _header));
    container->AddCatalog(catalog);
  }
  QAXSpecFeature* found = catalog->FindStartUp(iFeature.startUp);
  if (found) {
    KnownStartUp& k = _startUps[_nextStartUp++ % _startUps.size()];
    k.container = iFeature.containerId;
    k.catalog = iFeature.startUpCatalog;
    k.name = iFeature.startUp;
    k.startUp = found;
    constexpr size_t kPlaces = 65536;
    if (place != 0 && place < kPlaces) {
      if (place >= _byPlace.size())
        _byPlace.resize(size_t(place) + 1);
      _byPlace[place] = {iFeature.containerId, found};
    }
  }
  return found;
}

void DocumentSink::Feature(QAXSpecDocImage::Feature& f) {
  if (_failed)
    return;
  // Features of one container come together.
  if (!_lastContainer || _lastContainer->Id() != f.containerId)
    _lastContainer = _state.FindContainer(f.containerId);
  QAXSpecContainer* c = _lastContainer;
  // The next identifier, as nearly every one is, was not used before.
  if (!c || (!_state.IsNextId(f.id) && _state.FindFeature(f.id))) {
    Bad(f, "no container, or an identifier used twice");
    return;
  }
  QAXSpecFeature::Loaded loaded{f.name, f.created, f.modified, f.instanceCounter};
  // The reference and father read before it, as they nearly always are, are linked as it is
  // made; the others (and itself) by Link, as are those of a free feature.
  if (!f.startUpCatalog.empty() || f.referenceId != 0) {
    if (f.referenceId && f.referenceId != f.id)
      if (QAXSpecFeature* ref = _state.FindFeature(f.referenceId)) {
        // Instances in creation order, which identifiers follow.
        if (ref->LastInstance() && ref->LastInstance()->Id() > f.id)
          _unordered.insert(ref);
        loaded.reference = ref;
      }
    if (f.fatherId && f.fatherId != f.id && !f.fatherAttr.empty())
      if (QAXSpecFeature* father = _state.FindFeature(f.fatherId)) {
        loaded.father = father;
        loaded.fatherAttr = AttrNumber(f.fatherAttr, f.fatherAttrWord.index);
      }
  }
  QAXSpecFeature* made = nullptr;
  if (!f.startUpCatalog.empty()) {
    // Most are found by their place: no call made.
    const uint32_t place = f.startUpPlace.index;
    QAXSpecFeature* su = place != 0 && place < _byPlace.size() && _byPlace[place].startUp &&
                                 _byPlace[place].container == f.containerId
                             ? _byPlace[place].startUp
                             : StartUp(f);
    if (!su) {
      Bad(f, "no start-up \"" + f.startUp + "\"");
      return;
    }
    made = new QAXSpecFeature(c, f.id, su, loaded);
  } else if (f.referenceId == 0) {
    auto data = std::make_unique<QAXSpecStartUpData>();
    data->def.name = f.startUp;
    data->Build(nullptr);
    static const QAXUnicodeString kUnnamed;
    made = new QAXSpecFeature(c, f.id, kUnnamed, std::move(data), QAXSpecFeature::Kind::Free);
    made->SetNameAtLoad(std::u16string_view(qax::text::FromUTF8(f.name.data(), f.name.size())));
    made->SetStamps(f.created, f.modified);
    made->SetInstanceCounter(f.instanceCounter);
  } else {
    made = new QAXSpecFeature(c, f.id, nullptr, loaded); // its origin's start-up, once linked
  }
  for (const QAXSpecAttrDef& def : f.addedAttrs)
    made->AddKey(new QAXSpecAttrKeyImpl(def));
  c->AddMember(made);
  _state.Register(made, f.id);

  if (!Link(made, loaded.reference ? 0 : f.referenceId, loaded.father ? 0 : f.fatherId,
            f.fatherAttr, f.fatherAttrWord.index, false))
    return;
  // A reference linked as the feature was made is left as it is by Link.
  QAXSpecFeature* reference = loaded.reference ? loaded.reference : made->Reference();
  const bool whole = f.referenceId == 0 ||
                     (reference && (_waitingChains.empty() || !_waitingChains.count(reference)));
  if (!whole) {
    _waitingChains.insert(made);
    _waiting.push_back(std::move(f));
    return;
  }
  // One with a start-up of its own, the common case, needs no walk along its references.
  if (const QAXSpecStartUpData* data = made->StartUpData())
    Values(f, made, data);
  else if (OriginStartUp(made))
    Values(f, made, made->StartUpData());
}

bool DocumentSink::Link(QAXSpecFeature* iFeature, int64_t iReference, int64_t iFather,
                        const std::string& iFatherAttr, uint32_t iFatherAttrWord, bool iFinal) {
  // Most features find both at once: nothing is kept for later.
  int64_t laterReference = 0, laterFather = 0;
  if (iReference) {
    if (QAXSpecFeature* ref = _state.FindFeature(iReference)) {
      // Instances in creation order, which identifiers follow.
      if (ref->LastInstance() && ref->LastInstance()->Id() > iFeature->Id())
        _unordered.insert(ref);
      iFeature->SetReference(ref);
    } else if (iFinal) {
      return Bad(iFeature->Id(), "no reference feature");
    } else {
      laterReference = iReference;
    }
  }
  if (iFather) {
    QAXSpecFeature* father = _state.FindFeature(iFather);
    if (father && !iFatherAttr.empty())
      iFeature->SetFather(father, AttrNumber(iFatherAttr, iFatherAttrWord));
    else if (iFinal || iFatherAttr.empty())
      return Bad(iFeature->Id(), "no father feature");
    else
      laterFather = iFather;
  }
  if (laterReference || laterFather) {
    Unlinked later{iFeature, laterReference, laterFather, {}, 0};
    if (laterFather) {
      later.fatherAttr = iFatherAttr;
      later.fatherAttrWord = iFatherAttrWord;
    }
    _unlinked.push_back(std::move(later));
  }
  return true;
}

// A feature made outside any catalog that is an instance reads its origin's start-up.
bool DocumentSink::OriginStartUp(QAXSpecFeature* iFeature) {
  if (iFeature->StartUpData() || !iFeature->Reference())
    return true;
  QAXSpecFeature* origin = iFeature->Reference();
  for (int guard = 0; origin->Reference() && guard < 1000000; ++guard)
    origin = origin->Reference();
  if (origin->StartUpFeature() == iFeature || !origin->StartUpData())
    return Bad(iFeature->Id(), "no start-up along its references");
  iFeature->SetStartUpAtLoad(origin->StartUpFeature());
  return true;
}

namespace {
// The values [iBegin, iEnd) of one attribute checked against its key and taken into oValue; what
// is wrong with them, or null. Inline for the same reason as ToElement.
[[gnu::always_inline]] inline const char* Fill(std::vector<Image::Value>& iValues, size_t iBegin,
                                               size_t iEnd, const QAXSpecAttrKeyImpl& iKey,
                                               LocalValue& oValue) {
  oValue.isList = iKey.IsList();
  Image::Value& first = iValues[iBegin];
  if (iKey.IsOctetList()) {
    if (iEnd - iBegin != 1 || (first.pos != -1 && first.pos != 1))
      return "an octet list in pieces";
    oValue.single = Octets();
    if (first.pos == 1 && !ToElement(first.data, QAXSpecKindOctet, oValue.single))
      return "not octets";
  } else if (iKey.IsList()) {
    if (first.pos == -1) {
      if (iEnd - iBegin != 1)
        return "an empty list with elements";
    } else {
      oValue.items.reserve(iEnd - iBegin);
      const int kind = iKey.ValueKind();
      // Lists of features (a description's keywords), the longest and most common: their kind
      // decided once, not for each element.
      if (kind == QAXSpecKindFeature) {
        for (size_t i = iBegin; i < iEnd; ++i) {
          if (iValues[i].pos != int(i - iBegin + 1))
            return "a list with a hole";
          if (!ToElement(iValues[i].data, QAXSpecKindFeature, oValue.items))
            return "an element of another kind";
        }
        return nullptr;
      }
      for (size_t i = iBegin; i < iEnd; ++i) {
        if (iValues[i].pos != int(i - iBegin + 1))
          return "a list with a hole";
        if (!ToElement(iValues[i].data, kind, oValue.items))
          return "an element of another kind";
      }
    }
  } else {
    if (iEnd - iBegin != 1 || first.pos != 0)
      return "a single value at a list position";
    if (!ToElement(first.data, iKey.Kind(), oValue.single))
      return "a value of another kind";
  }
  return nullptr;
}
} // namespace

bool DocumentSink::BadRun(int64_t iId, const std::string& iAttr, const char* iWhat) {
  return Bad(iId, "value \"" + iAttr + "\": " + iWhat);
}

// The values [iBegin, iEnd) of one attribute, numbered iAttr.
bool DocumentSink::Value(int64_t iId, std::vector<Image::Value>& iValues, QAXSpecFeature* iMade,
                         size_t iBegin, size_t iEnd, int iAttr) {
  const QAXSpecAttrKeyImpl* key = KeyOf(iMade, iAttr);
  if (!key) [[unlikely]]
    return BadRun(iId, iValues[iBegin].attr, "an attribute the feature does not have");
  if (key->HoldsFeatures() || key->ValueKind() == QAXSpecKindLink)
    Pointing(iMade);
  // A value of a higher number than those there goes at the end, made in place.
  ValueTable& table = iMade->Values();
  auto& entered = table.All();
  if (entered.empty() || entered.back().attr < iAttr) [[likely]] {
    LocalValue& v = entered.emplace_back();
    v.attr = iAttr;
    if (const char* problem = Fill(iValues, iBegin, iEnd, *key, v)) [[unlikely]] {
      entered.pop_back();
      return BadRun(iId, iValues[iBegin].attr, problem);
    }
    return true;
  }
  LocalValue v;
  v.attr = iAttr;
  if (const char* problem = Fill(iValues, iBegin, iEnd, *key, v))
    return BadRun(iId, iValues[iBegin].attr, problem);
  // One that is there already is a second value.
  if (table.Find(iAttr))
    return BadRun(iId, iValues[iBegin].attr, "two values");
  table.Ensure(iAttr, v.isList) = std::move(v);
  return true;
}

// Run for every feature: the value table's and the elements' steps made inline.
[[gnu::flatten]] bool DocumentSink::Values(Image::Feature& iFeature, QAXSpecFeature* iMade,
                                           const QAXSpecStartUpData* iData) {
  // The keys it adds are those of the image, just added: what KeyOf asks first is known here.
  _keyFeature = iMade;
  _keyData = iFeature.addedAttrs.empty() ? iData : nullptr;
  const std::vector<Image::Value>& all = iFeature.values;
  const std::vector<uint32_t>* words = &iFeature.valueAttrWords.of;
  if (words->size() != all.size())
    words = nullptr;
  // Sizes read once: the calls below could change them, as far as the compiler knows.
  const size_t n = all.size();
  // Most features (a keyword's value) hold one value: no runs to find, room for one.
  if (n == 1) {
    Image::Value& only = iFeature.values[0];
    const int attr = AttrNumber(only.attr, words ? (*words)[0] : 0);
    // Most of those are a plain single value in a feature with none yet: made where it stays,
    // without the choices Value makes. The others take Value's way.
    auto& entered = iMade->Values().All();
    if (const QAXSpecAttrKeyImpl* key = KeyOf(iMade, attr); key && only.pos == 0 && entered.empty())
        [[likely]] {
      const int kind = key->Kind();
      if (kind != QAXSpecKindList && kind != QAXSpecKindFeature && kind != QAXSpecKindLink)
          [[likely]] {
        entered.reserve(1);
        LocalValue& v = entered.emplace_back();
        v.attr = attr;
        if (ToElement(only.data, kind, Fresh{v.single})) [[likely]]
          return true;
        entered.pop_back();
        return BadRun(iFeature.id, only.attr, "a value of another kind");
      }
    }
    iMade->Values().Reserve(1);
    return Value(iFeature.id, iFeature.values, iMade, 0, 1, attr);
  }
  // Attribute numbers stand for names (one number per name): runs are found without comparing
  // texts. A value at the same place of the dictionary as the one before has its number.
  if (_numbers.size() < n)
    _numbers.resize(n);
  size_t runs = 0;
  for (size_t k = 0; k < n; ++k) {
    const uint32_t word = words ? (*words)[k] : 0;
    if (k > 0 && word != 0 && word == (*words)[k - 1]) {
      _numbers[k] = _numbers[k - 1];
      continue;
    }
    _numbers[k] = AttrNumber(all[k].attr, word);
    runs += k == 0 || _numbers[k] != _numbers[k - 1] ? 1 : 0;
  }
  if (!Grouped(_numbers.data(), n))
    return UngroupedValues(iFeature, iMade);
  ValueTable& table = iMade->Values();
  table.Reserve(table.All().size() + runs);
  size_t i = 0;
  while (i < n) {
    size_t end = i + 1;
    while (end < n && _numbers[end] == _numbers[i])
      ++end;
    if (!Value(iFeature.id, iFeature.values, iMade, i, end, _numbers[i]))
      return false;
    i = end;
  }
  return true;
}

// Values whose attributes come in pieces: taken in the order of their names, as they are
// stored.
[[gnu::noinline]] bool DocumentSink::UngroupedValues(Image::Feature& iFeature,
                                                     QAXSpecFeature* iMade) {
  std::vector<Image::Value> sorted = std::move(iFeature.values);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Image::Value& a, const Image::Value& b) {
    return a.attr != b.attr ? a.attr < b.attr : a.pos < b.pos;
  });
  size_t i = 0;
  while (i < sorted.size()) {
    size_t end = i + 1;
    while (end < sorted.size() && sorted[end].attr == sorted[i].attr)
      ++end;
    if (!Value(iFeature.id, sorted, iMade, i, end, AttrNumber(sorted[i].attr, 0)))
      return false;
    i = end;
  }
  return true;
}

const QAXSpecAttrKeyImpl* DocumentSink::NewKeyOf(const QAXSpecFeature* iFeature, int iAttr) {
  // A feature's values are entered together: what it is asked once for them all.
  if (iFeature != _keyFeature) {
    _keyFeature = iFeature;
    _keyData = iFeature->AddedKeys().empty() ? iFeature->StartUpData() : nullptr;
  }
  const QAXSpecStartUpData* data = _keyData;
  if (!data)
    return iFeature->FindKey(iAttr);
  const size_t place = KeyPlace(data, iAttr);
  KnownKey& known = _keys[place];
  KnownKey& other = _keys[place ^ 1];
  if (known.data == data && known.attr == iAttr)
    return known.key;
  if (other.data == data && other.attr == iAttr)
    return other.key;
  // Only what the start-up answers itself: others are found along the reference chain.
  const QAXSpecAttrKeyImpl* key = data->FindKey(iAttr);
  if (!key)
    return iFeature->FindKey(iAttr);
  // The newest in the first place, the one it held in the second.
  if (known.data)
    other = known;
  known = {data, iAttr, key};
  return key;
}

void DocumentSink::Pointing(QAXSpecFeature* iOwner) {
  if (!_pointing.empty() && _pointing.back() == iOwner)
    return;
  if (!_pointing.empty() && _pointing.back()->Container() != iOwner->Container()) {
    const std::vector<QAXSpecContainer*>& all = _state.Containers();
    const size_t place =
        size_t(std::find(all.begin(), all.end(), iOwner->Container()) - all.begin());
    if (place < _pointingContainer)
      _pointingInOrder = false;
    _pointingContainer = place;
  } else if (_pointing.empty()) {
    const std::vector<QAXSpecContainer*>& all = _state.Containers();
    _pointingContainer =
        size_t(std::find(all.begin(), all.end(), iOwner->Container()) - all.begin());
  }
  _pointing.push_back(iOwner);
}

int DocumentSink::NewAttrNumber(const std::string& iName, uint32_t iWord) {
  const int number = AttrNumberOf(iName);
  constexpr size_t kWords = 65536; // as many as a file's dictionary holds
  if (iWord != 0 && iWord <= kWords) {
    if (iWord >= _byWord.size())
      _byWord.resize(std::min(std::max<size_t>(iWord + 1, _byWord.size() * 2), kWords + 1), 0);
    _byWord[iWord] = number;
  }
  return number;
}

int DocumentSink::AttrNumberOf(const std::string& iName) {
  // A document names few attributes, again and again: most are found here without hashing the
  // whole name. Names alike in length and ends share a start slot and take the next ones.
  const size_t n = iName.size();
  const size_t start = n == 0 ? 0
                              : n * 31 + (unsigned char)iName.back() * 7 +
                                    (unsigned char)iName.front() * 3 + (unsigned char)iName[n / 2];
  constexpr size_t kProbes = 4;
  for (size_t k = 0; k < kProbes; ++k) {
    Remembered& slot = _remembered[(start + k) % _remembered.size()];
    if (slot.number == 0) {
      slot.name = iName;
      slot.number = AttrId(iName);
      return slot.number;
    }
    if (slot.name == iName)
      return slot.number;
  }
  Remembered& slot = _remembered[start % _remembered.size()];
  slot.name = iName;
  slot.number = AttrId(iName);
  return slot.number;
}

// Puts the features the owner's values name in their slots, then enters the values in the
// reverse index.
bool DocumentSink::NamedFeatures(QAXSpecFeature* iOwner) {
  // Its keys are asked for together: what KeyOf needs is found once, here.
  if (iOwner != _keyFeature) {
    _keyFeature = iOwner;
    _keyData = iOwner->AddedKeys().empty() ? iOwner->StartUpData() : nullptr;
  }
  for (LocalValue& v : iOwner->Values().All()) {
    // A real, a text or no value names no feature and points nowhere: its key is not needed.
    if (v.items.empty() && (std::holds_alternative<std::monostate>(v.single) ||
                            std::holds_alternative<double>(v.single) || TextOf(v.single)))
      continue;
    const QAXSpecAttrKeyImpl* key = KeyOf(iOwner, v.attr);
    if (key->HoldsFeatures()) {
      const bool components = key->HoldsComponents();
      // The single slot, then the list's: one loop, whose body is made inline. Each feature
      // named is pointed at as it is put in, in the order PointValue takes them.
      const size_t count = v.items.size();
      for (size_t k = 0; k <= count; ++k) {
        Element& e = k == 0 ? v.single : v.items[k - 1];
        if (const int64_t* id = NamedId(e)) {
          QAXSpecFeature* target = _state.FindFeature(*id);
          if (!target)
            return BadValue(iOwner, v.attr, "no feature " + std::to_string(*id));
          // An identifier needs no destroying: the feature is made over it.
          std::construct_at(&e, std::in_place_type<QAXSpecFeature*>, target);
          if (components && (target->Father() != iOwner || target->FatherAttr() != v.attr))
            return BadValue(iOwner, v.attr, "a component whose father is another feature");
          target->AddPointing({iOwner, v.attr, false});
        } else if (QAXSpecFeature* target = FeatureOf(e)) {
          target->AddPointing({iOwner, v.attr, false});
        }
      }
    } else if (key->ValueKind() == QAXSpecKindLink) {
      // Link names are pointed at too: features hold no links.
      PointValue(iOwner, v, true);
    }
  }
  return true;
}

// A load that does not end well leaves no identifier where a feature belongs.
void DocumentSink::ForgetNamed() {
  for (QAXSpecContainer* c : _state.Containers())
    for (QAXSpecFeature* f = c->FirstMember(); f; f = f->NextMember())
      for (LocalValue& v : f->Values().All()) {
        const QAXSpecAttrKeyImpl* key = f->FindKey(v.attr);
        if (!key || !key->HoldsFeatures())
          continue;
        if (NamedId(v.single))
          v.single = std::monostate();
        for (Element& e : v.items)
          if (NamedId(e))
            e = std::monostate();
      }
}

DocumentSink::~DocumentSink() {
  if (!_finished)
    ForgetNamed();
}

bool DocumentSink::Finish(std::string& oReason) {
  auto failed = [&] {
    oReason = _reason;
    return false;
  };
  if (_failed)
    return failed();
  for (Unlinked& u : _unlinked)
    if (!Link(u.feature, u.reference, u.father, u.fatherAttr, u.fatherAttrWord, true))
      return failed();
  std::vector<Unlinked>().swap(_unlinked);
  for (Image::Feature& f : _waiting) {
    QAXSpecFeature* made = _state.FindFeature(f.id);
    if (!OriginStartUp(made))
      return failed();
    if (!Values(f, made, made->StartUpData()))
      return failed();
  }
  // Values entered here came after those of later members.
  if (!_waiting.empty())
    _pointingInOrder = false;
  std::vector<Image::Feature>().swap(_waiting);
  for (QAXSpecFeature* ref : _unordered)
    ref->OrderInstancesById();
  // Every feature is there: the features values name, and the reverse index (links name
  // features by identifier), in member order. Only the features whose values name features or
  // links have anything to do.
  if (_pointingInOrder) {
    for (QAXSpecFeature* f : _pointing)
      if (!NamedFeatures(f))
        return failed();
  } else {
    for (QAXSpecContainer* c : _state.Containers())
      for (QAXSpecFeature* f = c->FirstMember(); f; f = f->NextMember())
        if (!NamedFeatures(f))
          return failed();
  }
  std::vector<QAXSpecFeature*>().swap(_pointing);
  _finished = true;
  return true;
}

} // namespace qax::spec
