#include "QAXSpecFeatureReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <typeinfo>

#include "QAXISpecAttrKey.h"
#include "QAXOmNode.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecCast.h"
#include "QAXSpecFeature.h"
#include "QAXSpecStartUpData.h"
#include "QAXSpecValue.h"

using namespace qax::spec;

namespace {

bool OneOf(int iKind, std::initializer_list<int> iKinds) {
  for (int k : iKinds)
    if (k == iKind)
      return true;
  return false;
}

QAXUnicodeString FromText(std::string_view iText) {
  return QAXUnicodeString(qax::text::FromUTF8(iText.data(), iText.size()));
}

// The value at the position for a key of one of the kinds (a single value at 0, an element at
// 1..n), or the start-up default (copied into oDefault); null otherwise. v: the feature's local
// value of the key (null: none); the value answered is valid until the feature changes.
const Element* ReadValue(const QAXSpecAttrKeyImpl* k, const LocalValue* v, int iPos,
                         std::initializer_list<int> iKinds, Element& oDefault) {
  if (k->IsOctetList() || !OneOf(k->ValueKind(), iKinds))
    return nullptr;
  if (k->IsList()) {
    if (!v || iPos < 1 || size_t(iPos) > v->items.size())
      return nullptr;
    return &v->items[size_t(iPos - 1)];
  }
  if (iPos != 0)
    return nullptr;
  if (v)
    return v->single.index() == 0 ? nullptr : &v->single;
  const QAXSpecAttrDef::Default& d = k->Def().defaultValue;
  if (const int64_t* i = std::get_if<int64_t>(&d))
    oDefault = *i;
  else if (const double* r = std::get_if<double>(&d))
    oDefault = *r;
  else if (const std::string* s = std::get_if<std::string>(&d))
    oDefault = Text(*s);
  else
    return nullptr;
  return &oDefault;
}

// The feature's own single value (what ReadValue answers at 0 before its kind is checked): the
// common case of a typed read, which needs no default. Null for a list or no local value.
const Element* OwnSingle(const QAXSpecAttrKeyImpl* k, const LocalValue* v) {
  return v && !k->IsList() ? &v->single : nullptr;
}

// The text a typed string read answers: the feature's own value when it has one, else its default.
const Text* StringOf(const QAXSpecAttrKeyImpl* k, const LocalValue* v, Element& oDefault) {
  const Element* own = OwnSingle(k, v);
  const Element* e = own ? (k->Kind() == QAXSpecKindString ? own : nullptr)
                         : ReadValue(k, v, 0, {QAXSpecKindString}, oDefault);
  return e ? TextOf(*e) : nullptr;
}

} // namespace

QAXSpecFeatureReader::QAXSpecFeatureReader(QAXBaseUnknown* iObject) {
  QAXSpecFeature* feature = iObject ? As<QAXSpecFeature>(iObject->GetImpl()) : nullptr;
  // A removed feature reads nothing, as its attribute access does.
  _feature = feature && !feature->IsDead() ? feature : nullptr;
}

namespace {

// A key that is none of the platform's own class exactly: cast, or found by its name.
[[gnu::noinline]] const QAXSpecAttrKeyImpl* OtherKeyIn(QAXSpecFeature* f, QAXISpecAttrKey* iKey,
                                                       QAXBaseUnknown* iImpl) {
  if (auto* own = dynamic_cast<QAXSpecAttrKeyImpl*>(iImpl))
    return f->ResolveKey(own);
  const int id = AttrIdOf(iKey);
  return id ? f->FindKey(id) : nullptr;
}

// QAXSpecFeature::ResolveKey with its common case, a start-up key of a feature that adds none,
// answered here without the call.
inline const QAXSpecAttrKeyImpl* ResolvedIn(QAXSpecFeature* f, const QAXSpecAttrKeyImpl* iKey) {
  if (!f->HasAddedKeys())
    if (const QAXSpecStartUpData* data = f->StartUpData(); data && data->Holds(iKey)) [[likely]]
      return iKey;
  return f->ResolveKey(iKey);
}

// Resolve, in this file's reads without a call of its own: every read starts with it.
inline bool KeyIn(QAXSpecFeature* f, QAXISpecAttrKey* iKey, const QAXSpecAttrKeyImpl*& oKey) {
  oKey = nullptr;
  if (!f || f->IsDead() || !iKey)
    return false;
  // A platform key's GetImpl is the key itself unless it is bound as an extension: asked here
  // without the call.
  if (typeid(*iKey) == typeid(QAXSpecAttrKeyImpl) &&
      !qax::om::AsBinding(qax::om::Access::NodeOf(iKey))) [[likely]] {
    oKey = ResolvedIn(f, static_cast<QAXSpecAttrKeyImpl*>(iKey));
    return oKey != nullptr;
  }
  QAXBaseUnknown* impl = iKey->GetImpl();
  if (impl && typeid(*impl) == typeid(QAXSpecAttrKeyImpl))
    oKey = f->ResolveKey(static_cast<QAXSpecAttrKeyImpl*>(impl));
  else
    oKey = OtherKeyIn(f, iKey, impl);
  return oKey != nullptr;
}

// Whether a memo made on start-up iStartUp answers for the feature: it is live, of that start-up
// and adds no keys of its own.
inline bool MemoHolds(const QAXSpecFeature* f, const void* iStartUp) {
  return f && !f->IsDead() && !f->HasAddedKeys() && f->StartUpData() == iStartUp;
}

// KeyIn through a memo of the key's start-up resolution, kept when the start-up itself answered.
inline bool KeyIn(QAXSpecFeature* f, QAXISpecAttrKey* iKey, QAXSpecFeatureReader::KeyMemo& ioMemo,
                  const QAXSpecAttrKeyImpl*& oKey) {
  if (iKey && iKey == ioMemo.key && MemoHolds(f, ioMemo.startUp)) [[likely]] {
    oKey = ioMemo.resolved;
    return true;
  }
  if (!KeyIn(f, iKey, oKey))
    return false;
  const QAXSpecStartUpData* data = f->HasAddedKeys() ? nullptr : f->StartUpData();
  if (data && oKey == iKey && typeid(*iKey) == typeid(QAXSpecAttrKeyImpl) && data->Holds(oKey))
    ioMemo = {iKey, data, oKey};
  return true;
}

// QAXSpecFeature::ReadValue with its common case, the feature's own value, found here without
// the call.
inline const LocalValue* ValueIn(const QAXSpecFeature* f, int iAttr) {
  const LocalValue* own = f->Values().Find(iAttr);
  return own ? own : f->ReadValue(iAttr);
}

// ReadValue for the caller's key, resolved in the feature.
const Element* Read(QAXSpecFeature* f, QAXISpecAttrKey* iKey, int iPos,
                    std::initializer_list<int> iKinds, Element& oDefault) {
  const QAXSpecAttrKeyImpl* k;
  if (!KeyIn(f, iKey, k))
    return nullptr;
  return ReadValue(k, ValueIn(f, k->Id()), iPos, iKinds, oDefault);
}

// The resolved key and its value when IsValuated answers 1; false otherwise.
inline bool Valuated(QAXSpecFeature* f, QAXISpecAttrKey* iKey, const QAXSpecAttrKeyImpl*& oKey,
                     const LocalValue*& oValue) {
  if (!KeyIn(f, iKey, oKey))
    return false;
  oValue = ValueIn(f, oKey->Id());
  return oValue || (!oKey->IsList() && oKey->Def().defaultValue.index() != 0);
}

inline bool Valuated(QAXSpecFeature* f, QAXISpecAttrKey* iKey,
                     QAXSpecFeatureReader::KeyMemo& ioMemo, const QAXSpecAttrKeyImpl*& oKey,
                     const LocalValue*& oValue) {
  if (!KeyIn(f, iKey, ioMemo, oKey))
    return false;
  oValue = ValueIn(f, oKey->Id());
  return oValue || (!oKey->IsList() && oKey->Def().defaultValue.index() != 0);
}

// The real of a valuated key: its own single value, else what the value rule answers.
bool RealOf(const QAXSpecAttrKeyImpl* k, const LocalValue* v, double& oValue) {
  if (const Element* own = OwnSingle(k, v)) {
    const double* r = k->Kind() == QAXSpecKindReal ? std::get_if<double>(own) : nullptr;
    oValue = r ? *r : 0.0;
    return true;
  }
  Element byDefault;
  auto e = ReadValue(k, v, 0, {QAXSpecKindReal}, byDefault);
  const double* r = e ? std::get_if<double>(&*e) : nullptr;
  oValue = r ? *r : 0.0;
  return true;
}

} // namespace

bool QAXSpecFeatureReader::Resolve(QAXISpecAttrKey* iKey, const QAXSpecAttrKeyImpl*& oKey) const {
  return KeyIn(_feature, iKey, oKey);
}

QAXSpecFeatureReader QAXSpecFeatureReader::ReferenceWithout(QAXISpecAttrKey* iKey,
                                                            const void*& oKey) const {
  const QAXSpecAttrKeyImpl* k;
  const bool resolved = KeyIn(_feature, iKey, k);
  oKey = k;
  if (!resolved || _feature->Values().Find(k->Id()))
    return QAXSpecFeatureReader();
  return QAXSpecFeatureReader(_feature->Reference());
}

const void* QAXSpecFeatureReader::ResolvedKey(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  return KeyIn(_feature, iKey, k) ? k : nullptr;
}

bool QAXSpecFeatureReader::ReadInteger(QAXISpecAttrKey* iKey, int& oValue) const {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  if (!Valuated(_feature, iKey, k, v))
    return false;
  if (const Element* own = OwnSingle(k, v)) {
    const int64_t* i = OneOf(k->Kind(), {QAXSpecKindInteger, QAXSpecKindBoolean})
                           ? std::get_if<int64_t>(own)
                           : nullptr;
    oValue = i ? int(*i) : 0;
    return true;
  }
  Element byDefault;
  auto e = ReadValue(k, v, 0, {QAXSpecKindInteger, QAXSpecKindBoolean}, byDefault);
  const int64_t* i = e ? std::get_if<int64_t>(&*e) : nullptr;
  oValue = i ? int(*i) : 0;
  return true;
}

bool QAXSpecFeatureReader::ReadReal(QAXISpecAttrKey* iKey, double& oValue) const {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  if (!Valuated(_feature, iKey, k, v))
    return false;
  return RealOf(k, v, oValue);
}

namespace {

// The memo's key when it holds for the feature (KeyIn's first case); null otherwise.
inline const QAXSpecAttrKeyImpl* MemoKeyIn(const QAXSpecFeature* f, QAXISpecAttrKey* iKey,
                                           const QAXSpecFeatureReader::KeyMemo& iMemo) {
  if (iKey && iKey == iMemo.key && MemoHolds(f, iMemo.startUp)) [[likely]]
    return iMemo.resolved;
  return nullptr;
}

[[gnu::noinline]] bool ReadRealByRule(QAXSpecFeature* f, QAXISpecAttrKey* iKey,
                                      QAXSpecFeatureReader::KeyMemo& ioMemo, double& oValue) {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  if (!Valuated(f, iKey, ioMemo, k, v))
    return false;
  return RealOf(k, v, oValue);
}

[[gnu::noinline]] bool ReadOwnTextByRule(QAXSpecFeature* f, QAXISpecAttrKey* iKey,
                                         QAXSpecFeatureReader::KeyMemo& ioMemo,
                                         std::string_view& oValue) {
  const QAXSpecAttrKeyImpl* k;
  if (!KeyIn(f, iKey, ioMemo, k))
    return false;
  const Element* own = OwnSingle(k, ValueIn(f, k->Id()));
  if (!own)
    return false;
  const Text* s = k->Kind() == QAXSpecKindString ? TextOf(*own) : nullptr;
  oValue = s ? s->view() : std::string_view();
  return true;
}

} // namespace

// A walk's reads: the memo holds and the feature has a single value of its own, answered here
// as RealOf and ReadOwnText's rule answer it, with the rest out of line.
bool QAXSpecFeatureReader::ReadReal(QAXISpecAttrKey* iKey, KeyMemo& ioMemo, double& oValue) const {
  if (const QAXSpecAttrKeyImpl* k = MemoKeyIn(_feature, iKey, ioMemo)) [[likely]]
    if (const LocalValue* v = _feature->Values().Find(k->Id()); v && !k->IsList()) [[likely]] {
      const double* r = k->Kind() == QAXSpecKindReal ? std::get_if<double>(&v->single) : nullptr;
      oValue = r ? *r : 0.0;
      return true;
    }
  return ReadRealByRule(_feature, iKey, ioMemo, oValue);
}

bool QAXSpecFeatureReader::ReadOwnText(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                       std::string_view& oValue) const {
  if (const QAXSpecAttrKeyImpl* k = MemoKeyIn(_feature, iKey, ioMemo)) [[likely]]
    if (const LocalValue* v = _feature->Values().Find(k->Id()); v && !k->IsList()) [[likely]] {
      const Text* s = k->Kind() == QAXSpecKindString ? TextOf(v->single) : nullptr;
      oValue = s ? s->view() : std::string_view();
      return true;
    }
  return ReadOwnTextByRule(_feature, iKey, ioMemo, oValue);
}

bool QAXSpecFeatureReader::ReadString(QAXISpecAttrKey* iKey, QAXUnicodeString& oValue) const {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  if (!Valuated(_feature, iKey, k, v))
    return false;
  if (const Element* own = OwnSingle(k, v)) {
    // StringOf's own case, without a default to make and drop.
    const Text* s = k->Kind() == QAXSpecKindString ? TextOf(*own) : nullptr;
    oValue = s ? FromText(*s) : QAXUnicodeString();
    return true;
  }
  Element byDefault;
  const Text* s = StringOf(k, v, byDefault);
  oValue = s ? FromText(*s) : QAXUnicodeString();
  return true;
}

bool QAXSpecFeatureReader::ReadText(QAXISpecAttrKey* iKey, std::string& oValue) const {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  if (!Valuated(_feature, iKey, k, v))
    return false;
  if (const Element* own = OwnSingle(k, v)) {
    // StringOf's own case, without a default to make and drop.
    const Text* s = k->Kind() == QAXSpecKindString ? TextOf(*own) : nullptr;
    if (s)
      oValue = s->view();
    else
      oValue.clear();
    return true;
  }
  Element byDefault;
  const Text* s = StringOf(k, v, byDefault);
  if (s)
    oValue = s->view();
  else
    oValue.clear();
  return true;
}

HRESULT QAXSpecFeatureReader::GetLinkName(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oName,
                                          int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindLink}, byDefault);
  const OctetsBox* o = v ? OctetsOf(*v) : nullptr;
  if (!o)
    return E_FAIL;
  oName = _SEQUENCE_octet(o->data(), (unsigned int)o->size());
  return S_OK;
}

QAXISpecAttrKey* QAXSpecFeatureReader::GetAttrKey(const char* iName) const {
  if (!iName || !_feature || _feature->IsDead())
    return nullptr;
  // FindKey looks at the feature's added attributes, then its start-up's, before its reference's:
  // a start-up's key answers unless the feature adds one of its number.
  const QAXSpecStartUpData* data = _feature->StartUpData();
  const QAXSpecAttrKeyImpl* found = data ? data->FindKeyNamed(iName) : nullptr;
  if (found) {
    if (const QAXSpecAttrKeyImpl* added = _feature->FindAddedKey(found->Id()))
      found = added;
  } else if (const int id = FindAttrId(iName)) {
    found = _feature->FindKey(id);
  }
  auto* key = const_cast<QAXSpecAttrKeyImpl*>(found);
  if (key)
    key->AddRef();
  return key;
}

int QAXSpecFeatureReader::GetType(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  return KeyIn(_feature, iKey, k) ? k->Kind() : 0;
}

int QAXSpecFeatureReader::GetListType(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  return KeyIn(_feature, iKey, k) ? k->Def().elementKind : 0;
}

int QAXSpecFeatureReader::GetQuality(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  return KeyIn(_feature, iKey, k) ? k->Def().quality : 0;
}

QAXString QAXSpecFeatureReader::GetKnowledgeTypeName(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  if (!KeyIn(_feature, iKey, k))
    return QAXString();
  switch (k->Kind()) {
  case QAXSpecKindInteger:
    return "Integer";
  case QAXSpecKindReal:
    return "Real";
  case QAXSpecKindBoolean:
    return "Boolean";
  case QAXSpecKindString:
    return "String";
  default:
    return QAXString();
  }
}

int QAXSpecFeatureReader::IsValuated(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  const LocalValue* v;
  return Valuated(_feature, iKey, k, v) ? 1 : 0;
}

int QAXSpecFeatureReader::GetInteger(QAXISpecAttrKey* iKey, int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindInteger, QAXSpecKindBoolean}, byDefault);
  const int64_t* i = v ? std::get_if<int64_t>(&*v) : nullptr;
  return i ? int(*i) : 0;
}

double QAXSpecFeatureReader::GetReal(QAXISpecAttrKey* iKey, int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindReal}, byDefault);
  const double* r = v ? std::get_if<double>(&*v) : nullptr;
  return r ? *r : 0.0;
}

QAXUnicodeString QAXSpecFeatureReader::GetString(QAXISpecAttrKey* iKey, int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindString}, byDefault);
  const Text* s = v ? TextOf(*v) : nullptr;
  return s ? FromText(*s) : QAXUnicodeString();
}

unsigned char QAXSpecFeatureReader::GetBoolean(QAXISpecAttrKey* iKey, int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindBoolean, QAXSpecKindInteger}, byDefault);
  const int64_t* i = v ? std::get_if<int64_t>(&*v) : nullptr;
  return i ? (unsigned char)*i : 0;
}

int QAXSpecFeatureReader::GetListSize(QAXISpecAttrKey* iKey) const {
  const QAXSpecAttrKeyImpl* k;
  if (!KeyIn(_feature, iKey, k) || !k->IsList())
    return 0;
  const LocalValue* v = ValueIn(_feature, k->Id());
  if (!v)
    return 0;
  if (k->IsOctetList()) {
    const OctetsBox* o = OctetsOf(v->single);
    return o ? int(o->size()) : 0;
  }
  return int(v->items.size());
}

QAXSpecFeatureReader QAXSpecFeatureReader::FeatureAt(QAXISpecAttrKey* iKey, int iPos) const {
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindFeature}, byDefault);
  return QAXSpecFeatureReader(v ? FeatureOf(*v) : nullptr);
}

[[gnu::always_inline]] inline void
QAXSpecFeatureReader::ListIn(const QAXSpecFeature* iFeature, const QAXSpecAttrKeyImpl* iKey,
                             std::vector<QAXSpecFeatureReader>& oFeatures) {
  const LocalValue* v = nullptr;
  if (iKey && iKey->IsList() && iKey->ValueKind() == QAXSpecKindFeature)
    v = ValueIn(iFeature, iKey->Id());
  if (!v) {
    oFeatures.clear();
    return;
  }
  // Sized at once and written in place: a walk lists every description's values into one vector,
  // mostly of the size of the last one's.
  if (oFeatures.size() != v->items.size())
    oFeatures.resize(v->items.size());
  QAXSpecFeatureReader* out = oFeatures.data();
  // The features themselves are not touched: a walk reads only those it needs.
  for (const Element& e : v->items)
    (out++)->_feature = FeatureOf(e);
}

void QAXSpecFeatureReader::ListFeatures(QAXISpecAttrKey* iKey,
                                        std::vector<QAXSpecFeatureReader>& oFeatures) const {
  const QAXSpecAttrKeyImpl* k;
  ListIn(_feature, KeyIn(_feature, iKey, k) ? k : nullptr, oFeatures);
}

// --- Reads through a key memo for a walk's bindings ----------------------------------------

QAXSpecFeatureReader QAXSpecFeatureReader::ReferenceWithout(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                                            const void*& oKey) const {
  const QAXSpecAttrKeyImpl* k = nullptr;
  const bool resolved = KeyIn(_feature, iKey, ioMemo, k);
  oKey = resolved ? k : nullptr;
  if (!resolved || _feature->Values().Find(k->Id()))
    return QAXSpecFeatureReader();
  return QAXSpecFeatureReader(_feature->Reference());
}

void QAXSpecFeatureReader::ListFeatures(QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
                                        std::vector<QAXSpecFeatureReader>& oFeatures) const {
  const QAXSpecAttrKeyImpl* k;
  ListIn(_feature, KeyIn(_feature, iKey, ioMemo, k) ? k : nullptr, oFeatures);
}

QAXSpecFeatureReader QAXSpecFeatureReader::ReferenceWithoutAndList(
    QAXISpecAttrKey* iKey, KeyMemo& ioMemo, const void*& oKey, QAXISpecAttrKey* iListKey,
    KeyMemo& ioListMemo, std::vector<QAXSpecFeatureReader>& oFeatures) const {
  // Keys equal to their memos' are kept ones (never null): their start-up is one.
  QAXSpecFeature* const f = _feature;
  if (iKey && iListKey && iKey == ioMemo.key && iListKey == ioListMemo.key &&
      ioMemo.startUp == ioListMemo.startUp && MemoHolds(f, ioMemo.startUp)) [[likely]] {
    ListIn(f, ioListMemo.resolved, oFeatures);
    const QAXSpecAttrKeyImpl* const k = ioMemo.resolved;
    oKey = k;
    if (f->Values().Find(k->Id()))
      return QAXSpecFeatureReader();
    return QAXSpecFeatureReader(f->Reference());
  }
  QAXSpecFeatureReader through = ReferenceWithout(iKey, ioMemo, oKey);
  ListFeatures(iListKey, ioListMemo, oFeatures);
  return through;
}

[[gnu::flatten]] QAXSpecFeatureReader QAXSpecFeatureReader::ReferenceWithoutAndList(
    QAXBaseUnknown* iObject, QAXSpecFeatureReader& oReader, QAXISpecAttrKey* iKey, KeyMemo& ioMemo,
    const void*& oKey, QAXISpecAttrKey* iListKey, KeyMemo& ioListMemo,
    std::vector<QAXSpecFeatureReader>& oFeatures) {
  oReader = QAXSpecFeatureReader(iObject);
  if (!oReader.IsFeature()) {
    oKey = nullptr;
    oFeatures.clear();
    return QAXSpecFeatureReader();
  }
  return oReader.ReferenceWithoutAndList(iKey, ioMemo, oKey, iListKey, ioListMemo, oFeatures);
}

QAXISpecObject* QAXSpecFeatureReader::GetSpecObject(QAXISpecAttrKey* iKey, int iPos) const {
  // The feature held, as the attribute access hands it out (a removed one too).
  Element byDefault;
  auto v = Read(_feature, iKey, iPos, {QAXSpecKindFeature}, byDefault);
  QAXSpecFeature* target = v ? FeatureOf(*v) : nullptr;
  if (target)
    target->AddRef();
  return target;
}

QAXUnicodeString QAXSpecFeatureReader::GetName() const {
  return _feature ? _feature->GetName() : QAXUnicodeString();
}

void QAXSpecFeatureReader::GetNameUnits(std::u16string& oUnits) const {
  if (!_feature || _feature->IsDead()) {
    oUnits.clear();
    return;
  }
  oUnits.resize(_feature->NameSize());
  _feature->CopyNameUnits(oUnits.data());
}

bool QAXSpecFeatureReader::GetNarrowName(std::basic_string_view<unsigned char>& oUnits) const {
  if (!_feature || _feature->IsDead()) {
    oUnits = {};
    return true;
  }
  return _feature->NarrowNameUnits(oUnits);
}

QAXSpecFeatureReader::NumberedName
QAXSpecFeatureReader::Numbered(std::basic_string_view<unsigned char> iPrefix) {
  NumberedName form;
  // The words of the prefix and its dot, the tail word ending at the dot.
  const std::size_t dotted = iPrefix.size() + 1;
  if (std::endian::native != std::endian::little || iPrefix.empty() || dotted > 16)
    return form;
  unsigned char bytes[16] = {};
  std::memcpy(bytes, iPrefix.data(), iPrefix.size());
  bytes[iPrefix.size()] = '.';
  // Names of 8 bytes or more, so that every word read is inside the name.
  form.first = std::uint32_t(std::max<std::size_t>(8, dotted + 1));
  form.spread = std::uint32_t(dotted + 9 - form.first);
  std::memcpy(&form.head, bytes, 8);
  form.headMask = dotted >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * dotted)) - 1;
  form.head &= form.headMask;
  if (dotted > 8) {
    form.tailAt = std::uint32_t(dotted - 8);
    std::memcpy(&form.tail, bytes + form.tailAt, 8);
    form.tailMask = ~std::uint64_t(0);
  }
  for (std::uint32_t i = 0; i < form.spread; ++i) {
    const std::size_t digits = form.first + i - dotted;
    form.digits[i] = ~std::uint64_t(0) << (8 * (8 - digits));
  }
  return form;
}

namespace {

bool IsNumbered(std::basic_string_view<unsigned char> iName,
                const QAXSpecFeatureReader::NumberedName& iForm) {
  const std::size_t size = iName.size();
  const std::size_t at = size - iForm.first;
  if (at >= iForm.spread)
    return false;
  const unsigned char* const units = iName.data();
  std::uint64_t head, tail, last;
  std::memcpy(&head, units, 8);
  std::memcpy(&tail, units + iForm.tailAt, 8);
  std::memcpy(&last, units + size - 8, 8);
  if ((((head & iForm.headMask) ^ iForm.head) | ((tail ^ iForm.tail) & iForm.tailMask)) != 0)
    return false;
  // Xored with '0', a digit is a byte below 10, and any other byte has its high bit set either
  // itself or once 0x76 is added (a carry only leaves a byte that is no digit).
  constexpr std::uint64_t zeros = 0x3030303030303030ull, highs = 0x8080808080808080ull;
  const std::uint64_t values = (last ^ zeros) & iForm.digits[at];
  return ((values | (values + 0x7676767676767676ull)) & highs) == 0;
}

} // namespace

std::size_t QAXSpecFeatureReader::CountNumbered(const QAXSpecFeatureReader* iFeatures,
                                                const NumberedName* iNames, std::size_t iCount) {
  // A loop of no call: the names are read in line.
  for (std::size_t i = 0; i < iCount; ++i) {
    const QAXSpecFeature* feature = iFeatures[i]._feature;
    std::basic_string_view<unsigned char> units;
    if (!feature || feature->IsDead() || !feature->NarrowNameUnitsInLine(units) ||
        !IsNumbered(units, iNames[i]))
      return i;
  }
  return iCount;
}

QAXISpecObject* QAXSpecFeatureReader::GetObject() const {
  if (_feature)
    _feature->AddRef();
  return _feature;
}
