/*
 * Implements one feature: its compact name, its links to container, father, start-up and
 * reference, its added attribute keys and its local values. Lookups of keys and values begin at
 * the feature and climb the reference chain, with the start-ups supplying the declared keys. Usual
 * values sit in narrow fields; those that do not fit go to the Extras part, behind a marker in the
 * narrow field. Among the links, the start-up alone is counted, so MarkDead and Drop cut the
 * others before the feature goes.
 */
#include "QAXSpecFeature.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_set>

#include "QAXDocument.h"
#include "QAXIContainer.h"
#include "QAXOmNode.h"
#include "QAXOmRegistry.h"
#include "QAXSpecAttrKeyImpl.h"
#include "QAXSpecAttrNames.h"
#include "QAXSpecChange.h"
#include "QAXSpecComponents.h"
#include "QAXSpecContainer.h"
#include "QAXSpecFeatureQuery.h"
#include "QAXSpecInstances.h"
#include "QAXSpecRemoval.h"
#include "QAXTie.h"

// A name is a 16-byte record. An odd byte 0 means inline: the length sits above the low bit and
// the units follow from byte 1, so "Pad" has 7 in byte 0. Otherwise bytes 8 to 15 hold the address
// of an owned heap block, null in a record that is all zero.
unsigned char* qax::spec::FeatureName::Block() const {
  if (IsInline())
    return nullptr;
  unsigned char* block = nullptr;
  std::memcpy(&block, _bytes + 8, sizeof block);
  return block;
}

// Stores one byte a unit when all units are below 256, two bytes otherwise. Units past 0x7FFFFFFF
// are cut off, so that the length shifted by one still fits the 32-bit block header. The old block
// is freed after the new text is complete.
void qax::spec::FeatureName::Assign(std::u16string_view iUnits) {
  const size_t n = std::min<size_t>(iUnits.size(), 0x7FFFFFFFu);
  unsigned char* const old = Block();
  unsigned char bytes[16] = {};
  // Most names fit inline: copied and checked narrow in one pass.
  if (n <= kInline) {
    // The OR of all units exceeds 0xFF exactly when one of them does: 0x41 and 0x0416 give 0x0457.
    // One test after the loop therefore replaces a test per unit.
    char16_t all = 0;
    for (size_t i = 0; i < n; ++i) {
      all |= iUnits[i];
      bytes[1 + i] = static_cast<unsigned char>(iUnits[i]);
    }
    if (all <= 0xFF) {
      bytes[0] = static_cast<unsigned char>(n << 1 | 1);
      std::memcpy(_bytes, bytes, sizeof bytes);
      delete[] old;
      return;
    }
    // A short name with a unit above 0xFF left truncated bytes here. They are wiped so that the
    // record carries nothing but the block's address, with the even byte 0 that marks it as not
    // inline.
    std::memset(bytes, 0, sizeof bytes);
  }
  const bool wide = std::any_of(iUnits.begin(), iUnits.begin() + std::ptrdiff_t(n),
                                [](char16_t u) { return u > 0xFF; });
  auto* block = new unsigned char[4 + n * (wide ? 2 : 1)];
  // The header holds the length above a low bit that is set for two-byte units. Twenty narrow
  // units give 40 and a block of 24 bytes; twenty wide ones give 41 and a block of 44.
  const uint32_t header = uint32_t(n) << 1 | (wide ? 1u : 0u);
  std::memcpy(block, &header, 4);
  if (wide)
    std::memcpy(block + 4, iUnits.data(), n * 2);
  else
    for (size_t i = 0; i < n; ++i)
      block[4 + i] = static_cast<unsigned char>(iUnits[i]);
  std::memcpy(bytes + 8, &block, sizeof block);
  delete[] old;
  std::memcpy(_bytes, bytes, sizeof bytes);
}

namespace {
// Whether none of n bytes has its high bit, read a word or two at a time: ends overlap.
bool AllAscii(const unsigned char* p, size_t n) {
  auto word = [](const unsigned char* at) {
    uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  auto half = [](const unsigned char* at) {
    uint32_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  // The last eight bytes are read first, then whole words from the start, which leaves no tail to
  // loop over. For 13 bytes that is bytes 5 to 12, then 0 to 7.
  if (n >= 8) {
    uint64_t all = word(p + n - 8);
    for (size_t i = 0; i + 8 <= n; i += 8)
      all |= word(p + i);
    return !(all & 0x8080808080808080ull);
  }
  // Four to seven bytes are covered by two reads of four: for six bytes, 0 to 3 and 2 to 5.
  if (n >= 4)
    return !((half(p) | half(p + n - 4)) & 0x80808080u);
  unsigned char all = 0;
  for (size_t i = 0; i < n; ++i)
    all |= p[i];
  return all < 0x80;
}
} // namespace

// Returns false and leaves the name as it was when a byte is 0x80 or above; the caller must then
// decode the text and use Assign. In ASCII each byte is one unit, so the bytes can be stored
// undecoded.
bool qax::spec::FeatureName::AssignAscii(std::string_view iText) {
  const auto* p = reinterpret_cast<const unsigned char*>(iText.data());
  const size_t n = std::min<size_t>(iText.size(), 0x7FFFFFFFu);
  if (!AllAscii(p, n))
    return false;
  unsigned char bytes[16] = {};
  if (n <= kInline) {
    bytes[0] = static_cast<unsigned char>(n << 1 | 1);
    // Two stores that overlap in the middle instead of a copy of n bytes.
    if (n >= 8) {
      // For 11 bytes, the first store fills units 0 to 7 and the second units 3 to 10. The shared
      // units receive the same bytes twice, and nothing is written past the last unit.
      std::memcpy(bytes + 1, p, 8);
      std::memcpy(bytes + 1 + n - 8, p + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(bytes + 1, p, 4);
      std::memcpy(bytes + 1 + n - 4, p + n - 4, 4);
    } else {
      for (size_t i = 0; i < n; ++i)
        bytes[1 + i] = p[i];
    }
  } else {
    auto* block = new unsigned char[4 + n];
    const uint32_t header = uint32_t(n) << 1;
    std::memcpy(block, &header, 4);
    std::memcpy(block + 4, p, n);
    std::memcpy(bytes + 8, &block, sizeof block);
  }
  delete[] Block();
  std::memcpy(_bytes, bytes, sizeof bytes);
  return true;
}

// Makes the name of an instance: base "Pad" and number 12 give "Pad.12". iBase may be this very
// name, so each path reads the base in full before it frees the old block.
void qax::spec::FeatureName::AssignNumbered(const FeatureName& iBase, int64_t iNumber) {
  // The common case, an inline base that stays inline: its bytes taken whole (those past its
  // units are zero, as every inline name leaves them) and the digits written in place.
  if (iBase.IsInline() && iNumber >= 0) {
    // Traced for "Pad" and 12: n is 3, count 2 and size 6, so byte 0 becomes 13, the dot goes to
    // byte 4 and the digits to bytes 5 and 6.
    const size_t n = iBase._bytes[0] >> 1;
    uint64_t k = uint64_t(iNumber);
    // Instance numbers are mostly below 100 000: counted without a loop.
    size_t count = 1 + size_t(k >= 10) + size_t(k >= 100) + size_t(k >= 1000) + size_t(k >= 10000);
    // On entry to each round, power is ten to the count. The largest int64_t has 19 digits, so
    // power goes no further than 10^19, which still fits in 64 unsigned bits.
    for (uint64_t power = 100000; count < 20 && k >= power; power *= 10)
      ++count;
    const size_t size = n + 1 + count;
    if (size <= kInline) {
      // Two digits at a time, from the last.
      static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                       "25262728293031323334353637383940414243444546474849"
                                       "50515253545556575859606162636465666768697071727374"
                                       "75767778798081828384858687888990919293949596979899";
      alignas(8) unsigned char bytes[16];
      std::memcpy(bytes, iBase._bytes, sizeof bytes);
      bytes[0] = static_cast<unsigned char>(size << 1 | 1);
      bytes[1 + n] = '.';
      // Unit j lives in byte 1 + j, so the last digit's byte is the size itself.
      size_t i = size;
      // 12345 is written as 45, then 23, and the 1 that remains is left to the single-digit branch
      // below.
      for (; k >= 100; k /= 100, i -= 2) {
        const size_t d = size_t(k % 100) * 2;
        bytes[i] = static_cast<unsigned char>(kPairs[d + 1]);
        bytes[i - 1] = static_cast<unsigned char>(kPairs[d]);
      }
      // One or two digits remain. Zero comes straight here and is written as a single 0.
      if (k >= 10) {
        bytes[i] = static_cast<unsigned char>(kPairs[k * 2 + 1]);
        bytes[i - 1] = static_cast<unsigned char>(kPairs[k * 2]);
      } else {
        bytes[i] = static_cast<unsigned char>('0' + k);
      }
      delete[] Block();
      std::memcpy(_bytes, bytes, sizeof bytes);
      return;
    }
  }
  // The general path, for negative numbers, wide or block-held bases and results too long for the
  // record. The sign counts as a character: "Pad" and -1 give "Pad.-1".
  bool wide = false;
  const unsigned char* base = nullptr;
  const size_t n = iBase.Length(wide, base);
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, iNumber).ptr;
  const size_t count = size_t(end - digits);
  const size_t size = n + 1 + count;
  if (wide || size > 0x7FFFFFFFu) {
    // The string starts out filled with dots, so unit n is already the separator once the base and
    // the digits are copied around it. Assign then chooses the storage and cuts an oversized
    // result.
    std::u16string units(size, u'.');
    iBase.CopyUnits(units.data());
    for (size_t i = 0; i < count; ++i)
      units[n + 1 + i] = char16_t(digits[i]);
    Assign(units);
    return;
  }
  // One byte a unit, as the base's: written where they stay, with no wide copy between.
  unsigned char bytes[16] = {};
  unsigned char* units = bytes + 1;
  unsigned char* block = nullptr;
  if (size <= kInline) {
    bytes[0] = static_cast<unsigned char>(size << 1 | 1);
  } else {
    block = new unsigned char[4 + size];
    const uint32_t header = uint32_t(size) << 1;
    std::memcpy(block, &header, 4);
    units = block + 4;
    std::memcpy(bytes + 8, &block, sizeof block);
  }
  std::memcpy(units, base, n);
  units[n] = '.';
  std::memcpy(units + n + 1, digits, count);
  // Freed only here because base points into this block when iBase is this name.
  delete[] Block();
  std::memcpy(_bytes, bytes, sizeof bytes);
}

// Reads a name held in a block. With no block it reports an empty narrow name, and oUnits still
// points into the record rather than being null.
size_t qax::spec::FeatureName::BlockLength(bool& oWide, const unsigned char*& oUnits) const {
  oWide = false;
  oUnits = _bytes + 1;
  const unsigned char* block = Block();
  if (!block)
    return 0;
  uint32_t header = 0;
  std::memcpy(&header, block, 4);
  oWide = header & 1;
  oUnits = block + 4;
  return header >> 1;
}

// Callers must test the result and not the view: a wide name gives false with an empty view, while
// an empty narrow name gives true with an empty view too.
bool qax::spec::FeatureName::BlockNarrowUnits(std::basic_string_view<unsigned char>& oUnits) const {
  bool wide = false;
  const unsigned char* units = nullptr;
  const size_t n = BlockLength(wide, units);
  oUnits = std::basic_string_view<unsigned char>(units, wide ? 0 : n);
  return !wide;
}

std::u16string qax::spec::FeatureName::Units() const {
  std::u16string out(Size(), u'\0');
  CopyUnits(out.data());
  return out;
}

size_t qax::spec::FeatureName::Size() const {
  bool wide = false;
  const unsigned char* units = nullptr;
  return Length(wide, units);
}

// oUnits must have room for Size() units; no terminator is written.
void qax::spec::FeatureName::CopyUnits(char16_t* oUnits) const {
  bool wide = false;
  const unsigned char* units = nullptr;
  const size_t n = Length(wide, units);
  if (wide)
    std::memcpy(oUnits, units, n * 2);
  else
    for (size_t i = 0; i < n; ++i)
      oUnits[i] = char16_t(units[i]);
}

// The text ends at the first zero unit, whichever way the name is stored: the wide branch cuts the
// converted string there, and the narrow loops stop there.
void qax::spec::FeatureName::ToUTF8(std::string& oText) const {
  bool wide = false;
  const unsigned char* units = nullptr;
  const size_t n = Length(wide, units);
  if (wide) {
    qax::text::ToUTF8(Units(), oText);
    oText.resize(std::strlen(oText.c_str()));
    return;
  }
  // Units below 256: one byte below 128, two above; no surrogate to pair.
  size_t ascii = 0;
  // The leading ASCII run is already UTF-8 and is copied in one go; the loop after it takes over
  // at the first unit that needs two bytes.
  while (ascii < n && units[ascii] != 0 && units[ascii] < 0x80)
    ++ascii;
  oText.assign(reinterpret_cast<const char*>(units), ascii);
  for (size_t i = ascii; i < n && units[i] != 0; ++i) {
    const unsigned char u = units[i];
    if (u < 0x80) {
      oText.push_back(char(u));
    } else {
      // Unit 0xE9 becomes 0xC3 0xA9: its top two bits go into the lead byte and its low six into
      // the trailing one.
      oText.push_back(char(0xC0 | (u >> 6)));
      oText.push_back(char(0x80 | (u & 0x3F)));
    }
  }
}

// Compares unit by unit whatever the storage, so the narrow bytes are widened rather than compared
// as raw memory.
bool qax::spec::FeatureName::Equals(std::u16string_view iUnits) const {
  bool wide = false;
  const unsigned char* units = nullptr;
  const size_t n = Length(wide, units);
  if (iUnits.size() != n)
    return false;
  if (wide)
    return std::memcmp(iUnits.data(), units, n * 2) == 0;
  for (size_t i = 0; i < n; ++i)
    if (iUnits[i] != char16_t(units[i]))
      return false;
  return true;
}

QAXImplementClassWithoutCreation(QAXSpecFeature, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 "QAXFeature", "SpecsModeler");

#if defined(__SANITIZE_ADDRESS__)
QAXSpecContainer* const* QAXSpecFeature::sContainers = nullptr;

inline void QAXSpecFeature::SetContainer(QAXSpecContainer* iContainer) {
  _container = iContainer;
}

// In this build the feature holds the container's address itself, so there is no number to give
// back.
void QAXSpecFeature::ForgetContainer(const QAXSpecContainer*) {}
#else
namespace {
// The live containers by number: a container is numbered when its first feature is made and its
// number freed when it goes. Never destroyed: features may go after the statics at exit.
struct ContainerNumbers {
  // Slot 0 stays null for good, which makes number 0 mean "no container".
  std::vector<QAXSpecContainer*> byNumber{nullptr};
  std::unordered_map<const QAXSpecContainer*, uint16_t> numberOf;
  // Taken from the back, so the number freed last is given out first.
  std::vector<uint16_t> freed;
};
ContainerNumbers& Numbers() {
  static ContainerNumbers* numbers = new ContainerNumbers;
  return *numbers;
}
// The table in use until a container is numbered: number 0 already finds its null here.
QAXSpecContainer* const gNoContainers[1] = {nullptr};
// Most features are made in the container of the one made before.
const QAXSpecContainer* gLastContainer = nullptr;
// Meaningful only while gLastContainer is not null.
uint16_t gLastNumber = 0;

// Gives the container its number, the same on each call until ForgetContainer. The map entry
// starts as iWide and keeps that value when no number is freed and the table is full; the feature
// must then store the address itself.
[[gnu::noinline]] uint16_t NumberContainer(QAXSpecContainer* iContainer, uint16_t iWide,
                                           QAXSpecContainer* const*& oTable) {
  ContainerNumbers& n = Numbers();
  auto [at, made] = n.numberOf.try_emplace(iContainer, iWide);
  if (made) {
    if (!n.freed.empty()) {
      at->second = n.freed.back();
      n.freed.pop_back();
      n.byNumber[at->second] = iContainer;
    } else if (n.byNumber.size() < iWide) {
      at->second = uint16_t(n.byNumber.size());
      n.byNumber.push_back(iContainer);
      // Appending can move the vector's storage, so the features' table pointer is renewed each
      // time. Reusing a freed slot moves nothing and needs no renewal.
      oTable = n.byNumber.data();
    }
  }
  gLastContainer = iContainer;
  gLastNumber = at->second;
  return gLastNumber;
}
} // namespace

QAXSpecContainer* const* QAXSpecFeature::sContainers = gNoContainers;

inline void QAXSpecFeature::SetContainer(QAXSpecContainer* iContainer) {
  // Number 0 alone says that there is no container; an address left in the Extras part by a wide
  // number is not cleared.
  if (!iContainer) {
    _containerNo = 0;
    return;
  }
  _containerNo = iContainer == gLastContainer
                     ? gLastNumber
                     : NumberContainer(iContainer, kWideNumber, sContainers);
  if (_containerNo == kWideNumber) [[unlikely]]
    Extras().container = iContainer;
}

// To be called when the container goes and after its features have let go of it: the number is
// given out again, and a feature still holding it would then find another container. A container
// that was never numbered is ignored.
void QAXSpecFeature::ForgetContainer(const QAXSpecContainer* iContainer) {
  ContainerNumbers& n = Numbers();
  auto at = n.numberOf.find(iContainer);
  if (at == n.numberOf.end())
    return;
  // The wide marker is shared by all containers that got no slot, so it must not enter the list of
  // free numbers.
  if (at->second != kWideNumber) {
    n.byNumber[at->second] = nullptr;
    n.freed.push_back(at->second);
  }
  n.numberOf.erase(at);
  // Another container may later be allocated at the same address; without this, SetContainer would
  // take it for the old one and give it the freed number.
  if (gLastContainer == iContainer)
    gLastContainer = nullptr;
}
#endif

QAXSpecFeature::QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId,
                               const QAXUnicodeString& iName, QAXSpecFeature* iStartUp)
    : QAXSpecFeature(iContainer, iId, std::u16string_view(iName.Units()), iStartUp) {}

QAXSpecFeature::QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, std::u16string_view iName,
                               QAXSpecFeature* iStartUp)
    : _name(iName) {
  SetContainer(iContainer);
  SetId(iId);
  // The start-up is counted: the AddRef below is matched by the Release in the destructor. The
  // constructor sets neither father nor reference.
  Tie(_startUp, &FarLinks::startUp, iStartUp);
  if (iStartUp)
    iStartUp->AddRef();
}

// Made for every feature a document loads: its name's copy is made inline, where the record is
// known to be empty.
[[gnu::flatten]] QAXSpecFeature::QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId,
                                                QAXSpecFeature* iStartUp, const Loaded& iLoaded) {
  SetContainer(iContainer);
  // Names are nearly always ASCII: their bytes are their units.
  if (!_name.AssignAscii(iLoaded.name))
    _name.Assign(qax::text::FromUTF8(iLoaded.name.data(), iLoaded.name.size()));
  SetId(iId);
  SetStamps(iLoaded.created, iLoaded.modified);
  SetInstanceCounter(iLoaded.instanceCounter);
  Tie(_startUp, &FarLinks::startUp, iStartUp);
  if (iStartUp)
    iStartUp->AddRef();
  // What SetReference and SetFather do for a feature that has neither yet.
  if (QAXSpecFeature* ref = iLoaded.reference) {
    // Neither the reference nor the father is counted, here or in the setters. They stay valid
    // because removal cuts these links, not because this feature holds them.
    Tie(_reference, &FarLinks::reference, ref);
    // LinkInstance for a feature whose sibling links are still empty.
    Extra& e = ref->Extras();
    if (e.lastInstance)
      ChainSiblings(e.lastInstance, this);
    else
      e.firstInstance = this;
    e.lastInstance = this;
  }
  if (iLoaded.father) {
    Tie(_father, &FarLinks::father, iLoaded.father);
    SetFatherAttr(iLoaded.fatherAttr);
  }
}

// Makes an instance of iReference, which must not be null. An empty iName asks for the numbered
// name, such as "Pad.3" for reference "Pad" and number 3. The start-up comes from the reference,
// so a whole instantiation chain shares it.
QAXSpecFeature::QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId,
                               QAXSpecFeature* iReference, int64_t iNumber,
                               std::u16string_view iName) {
  SetContainer(iContainer);
  if (iName.empty())
    _name.AssignNumbered(iReference->_name, iNumber);
  else
    _name.Assign(iName);
  SetId(iId);
  QAXSpecFeature* startUp = iReference->StartUpFeature();
  Tie(_startUp, &FarLinks::startUp, startUp);
  if (startUp)
    startUp->AddRef();
  // What SetReference does for a feature that has no reference and no siblings yet.
  Tie(_reference, &FarLinks::reference, iReference);
  Extra& e = iReference->Extras();
  if (e.lastInstance)
    ChainSiblings(e.lastInstance, this);
  else
    e.firstInstance = this;
  // The new instance always goes to the end, which keeps the reference's list in order of
  // creation.
  e.lastInstance = this;
}

// Makes a feature that owns start-up data, taken over from iData, and has no start-up link of its
// own. Data may be null; then only the kind tells it apart.
QAXSpecFeature::QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId,
                               const QAXUnicodeString& iName,
                               std::unique_ptr<QAXSpecStartUpData> iData, Kind iKind)
    : _name(iName.Units()) {
  SetContainer(iContainer);
  SetId(iId);
  _kind = uint32_t(iKind);
  if (iData)
    Extras().startUpData = std::move(iData);
}

void* QAXSpecFeature::operator new(std::size_t iSize) {
  return qax::spec::AllocateSmall(iSize);
}

// The size must be the one given to operator new, since the allocator gets nothing else to find
// the block's class by.
void QAXSpecFeature::operator delete(void* iPtr, std::size_t iSize) {
  qax::spec::FreeSmall(iPtr, iSize);
}

// Releases what the feature counts: one reference on each added key and one on the start-up.
// Father, reference and siblings are plain links and must have been cut by now.
QAXSpecFeature::~QAXSpecFeature() {
  for (QAXSpecAttrKeyImpl* k : AddedKeys())
    k->Release();
  if (QAXSpecFeature* su = Follow(_startUp, &FarLinks::startUp))
    su->Release();
}

HRESULT QAXSpecFeature::QueryInterface(const IID& iIID, void** oPtr) {
  // A dead feature does not answer this interface here; the request goes on to the steps below.
  if (oPtr && iIID == IID_QAXISpecObject && !_dead) {
    AddRef();
    *oPtr = static_cast<QAXISpecObject*>(this);
    return S_OK;
  }
  // A start-up's chain is asked by its number: no copy, no texts compared.
  const QAXSpecStartUpData* data = StartUpData();
  // The base class answers when there is no start-up data, when its chain has no serial (zero), or
  // when the object's node is a binding.
  if (!oPtr || !data || !data->chainSerial || qax::om::AsBinding(qax::om::Access::NodeOf(this)))
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = nullptr;
  return qax::om::ResolveInterfaceOnChain(this, iIID, data->chain, data->chainSerial, oPtr);
}

// Serves repeated requests for one interface over many features. The two interfaces in _own are
// marked so that Query does not store answers for them.
QAXSpecFeatureQuery::QAXSpecFeatureQuery(const IID& iIID)
    : _iid(iIID), _own(iIID == IID_QAXISpecObject || iIID == IID_QAXBaseUnknown),
      _generation(qax::om::DictionaryGeneration()) {}

// Answers as QueryInterface does, but remembers the dictionary's entry per start-up, so that
// further features of the same start-up skip the lookup. A null reader yields E_NOINTERFACE and a
// null result.
HRESULT QAXSpecFeatureQuery::Query(const QAXSpecFeatureReader& iFeature, void** oPtr) {
  QAXSpecFeature* feature = iFeature.Feature();
  if (!feature) {
    if (oPtr)
      *oPtr = nullptr;
    return E_NOINTERFACE;
  }
  if (!oPtr)
    return feature->QueryInterface(_iid, oPtr);
  // QueryInterface's own steps, without its dictionary lookup.
  const QAXSpecStartUpData* data = feature->StartUpData();
  // The serial is compared along with the data's address, so a start-up whose chain has been
  // renumbered since is looked up again. A known entry may be null: that is a learnt refusal,
  // which AnswerBy receives as such.
  if (data && qax::om::AnswersByDictionary(feature))
    for (const Known& known : _known)
      if (known.startUp == data && known.serial == data->chainSerial &&
          known.generation == _generation) {
        *oPtr = nullptr;
        return qax::om::AnswerBy(static_cast<qax::om::Entry*>(known.entry), feature, oPtr);
      }
  const HRESULT answer = feature->QueryInterface(_iid, oPtr);
  if (_own || !data || !data->chainSerial)
    return answer;
  // Learnt after the request: a creation function may have changed the dictionary.
  bool none = false;
  void* entry = qax::om::UnconditionalAnswer(_iid, data->chain, data->chainSerial, none);
  // Both a found entry and a definite "none" are kept. When neither comes back, nothing is learnt
  // and the next request takes the full path again.
  if (entry || none) {
    // Slots are filled in a ring: once all are taken, the oldest answer is overwritten.
    Known& known = _known[_next++ % std::size(_known)];
    known = {data, data->chainSerial, _generation, entry};
  }
  return answer;
}

QAXUnicodeString QAXSpecFeature::GetName() {
  return _dead ? QAXUnicodeString() : Name();
}

// Setting the name it already has succeeds without telling the container or marking the feature
// modified.
HRESULT QAXSpecFeature::SetName(const QAXUnicodeString& iName) {
  if (_dead || IsCatalogStartUp() || !Container())
    return E_FAIL;
  if (_name.Equals(iName.Units()))
    return S_OK;
  // Copied before Assign overwrites it, since the container is told the former name once the
  // feature already bears the new one.
  QAXUnicodeString old = Name();
  _name.Assign(iName.Units());
  Container()->Renamed(this, old);
  qax::spec::Modified(this);
  return S_OK;
}

// The container comes with one reference that the caller must release; null for a dead or detached
// feature.
QAXIContainer* QAXSpecFeature::GetFeatContainer() {
  if (_dead || !Container())
    return nullptr;
  Container()->AddRef();
  return Container();
}

QAXISpecObject* QAXSpecFeature::GetFather() {
  QAXSpecFeature* father = Father();
  if (_dead || !father)
    return nullptr;
  father->AddRef();
  return father;
}

QAXString QAXSpecFeature::GetFatherAttribute() {
  return _dead || !Father() ? QAXString() : QAXString(qax::spec::AttrName(FatherAttr()));
}

QAXISpecObject* QAXSpecFeature::GetStartUp() {
  if (_dead)
    return nullptr;
  QAXSpecFeature* su = StartUpFeature();
  su->AddRef();
  return su;
}

// Climbs from the start-up through the super links until one has no super. The limit of 1000 steps
// ends the walk on data that loops.
QAXISpecObject* QAXSpecFeature::GetRootStartUp() {
  if (_dead)
    return nullptr;
  QAXSpecFeature* su = StartUpFeature();
  for (int guard = 0; su->OwnStartUpData() && su->OwnStartUpData()->super && guard < 1000; ++guard)
    su = su->OwnStartUpData()->super;
  su->AddRef();
  return su;
}

// Returns the key with one reference for the caller. If the name is already known, on the feature,
// its references or their start-ups, that key is returned as it is: the kind, quality and element
// kind asked for are neither checked nor applied.
QAXISpecAttrKey* QAXSpecFeature::AddAttribute(const char* iName, int iKind, int iQuality,
                                              int iElementKind) {
  if (_dead || IsCatalogStartUp() || !iName || !*iName)
    return nullptr;
  if (const QAXSpecAttrKeyImpl* existing = FindKey(qax::spec::AttrId(iName))) {
    auto* k = const_cast<QAXSpecAttrKeyImpl*>(existing);
    k->AddRef();
    return k;
  }
  const bool list = iKind == QAXSpecKindList;
  if (!QAXSpecAttrKindIsValid(iKind) || (list && !QAXSpecAttrKindIsElement(iElementKind)) ||
      (iQuality != QAXSpecQualityComponent && iQuality != QAXSpecQualityReference))
    return nullptr;
  QAXSpecAttrDef def;
  def.name = iName;
  def.kind = iKind;
  // The element kind has a meaning for lists alone, so whatever the caller passed for another kind
  // is dropped.
  def.elementKind = list ? iElementKind : QAXSpecKindNone;
  def.quality = iQuality;
  auto* key = new QAXSpecAttrKeyImpl(def);
  // Two references are needed: one is the feature's, given up in RemoveAddedKey or the destructor,
  // the other goes to the caller.
  key->AddRef();
  AddKey(key);
  qax::spec::Modified(this);
  return key;
}

// Fails for a name that has no number (0) and for an attribute found nowhere along the reference
// chain.
HRESULT QAXSpecFeature::RemoveAttribute(const char* iName) {
  const int id = iName ? qax::spec::FindAttrId(iName) : 0;
  if (_dead || !id || !FindKey(id))
    return E_FAIL;
  return qax::spec::RemoveAttribute(this, id);
}

// Without iContainer the instance goes into the feature's own container. A given one must be a
// live container of the same document, otherwise the result is null.
QAXISpecObject* QAXSpecFeature::Instanciate(const QAXUnicodeString& iName,
                                            QAXBaseUnknown* iContainer, int) {
  if (_dead)
    return nullptr;
  QAXSpecContainer* target = Container();
  if (iContainer) {
    // Mostly the feature's own container (a chapter adding a description): no cast needed then.
    QAXBaseUnknown* impl = iContainer->GetImpl();
    if (!target || impl != static_cast<QAXBaseUnknown*>(target))
      target = dynamic_cast<QAXSpecContainer*>(impl);
    if (!target || target->IsDead() || target->Document() != Document())
      return nullptr;
  }
  return qax::spec::Instantiate(this, iName, target, true);
}

// Accepts direct components alone: a feature deeper in the tree has another father and is refused.
HRESULT QAXSpecFeature::RemoveComponent(QAXISpecObject* iComponent) {
  auto* c = iComponent ? dynamic_cast<QAXSpecFeature*>(iComponent->GetImpl()) : nullptr;
  if (_dead || !c || c->IsDead() || c->Father() != this)
    return E_FAIL;
  return qax::spec::RemoveFeature(c);
}

HRESULT QAXSpecFeature::ResetToReference() {
  if (_dead || IsCatalogStartUp())
    return E_FAIL;
  return qax::spec::ResetToReference(this);
}

HRESULT QAXSpecFeature::MoveReference(const char* iFromAttr, QAXISpecObject* iToOwner,
                                      const char* iToAttr) {
  auto* to = iToOwner ? dynamic_cast<QAXSpecFeature*>(iToOwner->GetImpl()) : nullptr;
  if (_dead || !to || to->IsDead() || !iFromAttr || !iToAttr)
    return E_FAIL;
  return qax::spec::MoveReference(this, qax::spec::AttrId(iFromAttr), to,
                                  qax::spec::AttrId(iToAttr));
}

// Appends to oChain without clearing it. Just the pointers are copied; the texts stay where they
// are and must outlive the caller's use.
void QAXSpecFeature::GetLateTypeChain(std::vector<const char*>& oChain) const {
  const QAXSpecStartUpData* data = StartUpData();
  if (data)
    oChain.insert(oChain.end(), data->chain.begin(), data->chain.end());
  else
    oChain.push_back("QAXFeature");
}

// Detaches one feature while its neighbours live on: it leaves its reference's list of instances,
// and its own instances are told to drop it. The second call does nothing. It releases no
// reference, so holders keep an object that is marked dead.
void QAXSpecFeature::MarkDead() {
  if (_dead)
    return;
  _dead = true;
  SetContainer(nullptr);
  SetReference(nullptr);
  // TakeInstances empties the list and clears the sibling links first, so the loop runs over a
  // copy that no unlinking can disturb.
  for (QAXSpecFeature* i : TakeInstances())
    i->DropReferenceOfRemoved();
  ForgetPointedBy();
  Tie(_father, &FarLinks::father, nullptr);
  _values.Clear();
  QAXSetComponentDead(this);
}

// Unlike MarkDead, this cuts the feature's own links without mending its reference's list or its
// siblings, so it suits features whose neighbours go as well. It also gives up one reference,
// after which the object may no longer exist.
void QAXSpecFeature::Drop() {
  _dead = true;
  SetContainer(nullptr);
  ForgetPointedBy();
  Tie(_father, &FarLinks::father, nullptr);
  Tie(_reference, &FarLinks::reference, nullptr);
  SetPrevSibling(nullptr);
  SetNextSibling(nullptr);
  if (_extra)
    _extra->firstInstance = _extra->lastInstance = nullptr;
  _values.Clear();
  // With a count of one, the Release below ends the object, and marking it dead for other holders
  // would be wasted work.
  if (_refCount > 1)
    QAXSetComponentDead(this);
  Release();
}

QAXDocument* QAXSpecFeature::Document() const {
  QAXSpecContainer* c = Container();
  return c ? c->Document() : nullptr;
}

void QAXSpecFeature::SetStartUpAtLoad(QAXSpecFeature* iStartUp) {
  if (iStartUp == this || OwnStartUpData())
    return;
  // The new start-up is counted before the old one is released: if both are the same and this was
  // its last reference, the other order would destroy it.
  if (iStartUp)
    iStartUp->AddRef();
  if (QAXSpecFeature* old = Follow(_startUp, &FarLinks::startUp))
    old->Release();
  Tie(_startUp, &FarLinks::startUp, iStartUp);
}

// The entry "father points here through its attribute" is kept as two bits instead of a list item.
// Example: father A through 5 has the bit set. SetFather(B, 7) moves {A, 5} to the front of
// morePointing and clears the bits. SetFather(A, 5) finds it at the front and folds it back into
// the bits.
void QAXSpecFeature::SetFather(QAXSpecFeature* iFather, int iAttr) {
  const int attr = iFather ? iAttr : 0;
  QAXSpecFeature* father = Father();
  if (_fatherPoints && (iFather != father || attr != FatherAttr())) {
    // The father's entry stays what it was, from the former father.
    std::vector<Pointing>& more = Extras().morePointing;
    // Inserted at the front because PointedBy lists the father's entry first; the order its
    // callers see thus stays the same.
    more.insert(more.begin(), {father, FatherAttr(), _fatherLink != 0});
    _fatherPoints = _fatherLink = 0;
  } else if (!_fatherPoints && iFather && _extra && !_extra->morePointing.empty()) {
    std::vector<Pointing>& more = _extra->morePointing;
    // Just the front entry is tried: folding in one from further back would change the order that
    // PointedBy returns.
    if (more.front().from == iFather && more.front().attr == attr) {
      _fatherPoints = 1;
      _fatherLink = more.front().link ? 1 : 0;
      more.erase(more.begin());
      if (more.empty())
        std::vector<Pointing>().swap(more);
    }
  }
  Tie(_father, &FarLinks::father, iFather);
  SetFatherAttr(attr);
}

void QAXSpecFeature::AddMorePointing(const Pointing& iPointing) {
  Extras().morePointing.push_back(iPointing);
}

// Removes a single entry, the first that matches, and returns false when there is none. The
// father's entry is looked for in the bits before the list is searched.
bool QAXSpecFeature::RemovePointing(const QAXSpecFeature* iFrom, int iAttr) {
  if (_fatherPoints && Father() == iFrom && FatherAttr() == iAttr) {
    _fatherPoints = _fatherLink = 0;
    return true;
  }
  if (std::vector<Pointing>* more = _extra ? &_extra->morePointing : nullptr)
    for (auto it = more->begin(); it != more->end(); ++it)
      if (it->from == iFrom && it->attr == iAttr) {
        more->erase(it);
        return true;
      }
  return false;
}

std::vector<QAXSpecFeature::Pointing> QAXSpecFeature::PointedBy() const {
  std::vector<Pointing> out;
  if (_fatherPoints)
    out.push_back({Father(), FatherAttr(), _fatherLink != 0});
  if (_extra)
    out.insert(out.end(), _extra->morePointing.begin(), _extra->morePointing.end());
  return out;
}

std::vector<QAXSpecFeature::Pointing> QAXSpecFeature::TakePointedBy() {
  std::vector<Pointing> out = PointedBy();
  ForgetPointedBy();
  return out;
}

void QAXSpecFeature::ForgetPointedBy() {
  _fatherPoints = _fatherLink = 0;
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  if (_extra)
    std::vector<Pointing>().swap(_extra->morePointing);
}

void QAXSpecFeature::SetReference(QAXSpecFeature* iReference) {
  QAXSpecFeature* old = Reference();
  if (old == iReference)
    return;
  // Must come before LinkInstance, which overwrites the sibling links that the old reference needs
  // to close its list.
  if (old)
    old->UnlinkInstance(this);
  Tie(_reference, &FarLinks::reference, iReference);
  if (iReference)
    iReference->LinkInstance(this);
}

// Replaces whatever _extra holds, so it may be reached only when the feature has no Extras part
// yet.
[[gnu::noinline, gnu::cold]] QAXSpecFeature::Extra& QAXSpecFeature::MakeExtras() {
  _extra = std::make_unique<Extra>();
  return *_extra;
}

// iFar selects the member to set, so one routine serves the different links. A null iTo is stored
// as such, and the block stays.
[[gnu::noinline, gnu::cold]] void QAXSpecFeature::TieFar(FarLink iFar, QAXSpecFeature* iTo) {
  std::unique_ptr<FarLinks>& far = Extras().far;
  if (!far)
    far = std::make_unique<FarLinks>();
  (*far).*iFar = iTo;
}

// kWideId is the marker, so an id of exactly that value goes to the Extras part as well, as do
// negative ids. Readers must check the marker before using _id.
void QAXSpecFeature::SetId(int64_t iId) {
  if (iId >= 0 && iId < int64_t(kWideId)) {
    _id = uint32_t(iId);
    return;
  }
  Extras().id = iId;
  _id = kWideId;
}

void QAXSpecFeature::SetFatherAttr(int iAttr) {
  if (iAttr >= 0 && iAttr < kWideNumber) {
    _fatherAttr = uint16_t(iAttr);
    return;
  }
  Extras().fatherAttr = iAttr;
  _fatherAttr = kWideNumber;
}

// Both stamps are kept the same way, since _created alone carries the marker: created 5 with
// modified -1 sends both to the Extras part.
void QAXSpecFeature::SetStamps(int64_t iCreated, int64_t iModified) {
  const bool narrow = iCreated >= 0 && iCreated < int64_t(kWideStamps) && iModified >= 0 &&
                      iModified < int64_t(kWideStamps);
  if (narrow) {
    _created = uint32_t(iCreated);
    _modified = uint32_t(iModified);
    return;
  }
  Extra& e = Extras();
  e.created = iCreated;
  e.modified = iModified;
  _created = kWideStamps;
  _modified = 0;
}

// Appends to the end of the list. The instance must not be in another list, since its sibling
// links are overwritten.
void QAXSpecFeature::LinkInstance(QAXSpecFeature* iInstance) {
  Extra& e = Extras();
  iInstance->SetNextSibling(nullptr);
  if (e.lastInstance) {
    ChainSiblings(e.lastInstance, iInstance);
  } else {
    iInstance->SetPrevSibling(nullptr);
    e.firstInstance = iInstance;
  }
  e.lastInstance = iInstance;
}

// Takes the instance out of the doubly linked list. From a, b, c, removing b joins a and c;
// removing a makes b the first. An instance with no siblings that is neither first nor last
// changes nothing.
void QAXSpecFeature::UnlinkInstance(QAXSpecFeature* iInstance) {
  Extra* e = _extra.get();
  QAXSpecFeature* prev = iInstance->PrevSibling();
  QAXSpecFeature* next = iInstance->NextSibling();
  if (prev)
    prev->SetNextSibling(next);
  else if (e && e->firstInstance == iInstance)
    e->firstInstance = next;
  if (next)
    next->SetPrevSibling(prev);
  else if (e && e->lastInstance == iInstance)
    e->lastInstance = prev;
  iInstance->SetPrevSibling(nullptr);
  iInstance->SetNextSibling(nullptr);
}

std::vector<QAXSpecFeature*> QAXSpecFeature::Instances() const {
  std::vector<QAXSpecFeature*> out;
  for (QAXSpecFeature* i = _extra ? _extra->firstInstance : nullptr; i; i = i->NextSibling())
    out.push_back(i);
  return out;
}

std::vector<QAXSpecFeature*> QAXSpecFeature::TakeInstances() {
  std::vector<QAXSpecFeature*> out = Instances();
  for (QAXSpecFeature* i : out) {
    i->SetPrevSibling(nullptr);
    i->SetNextSibling(nullptr);
  }
  if (_extra)
    _extra->firstInstance = _extra->lastInstance = nullptr;
  return out;
}

// Reorders by rebuilding: the sorted copy is made first, then TakeInstances is called just to
// empty the list and clear the links, and each instance is appended anew. A list already in order
// is left alone.
void QAXSpecFeature::OrderInstancesById() {
  std::vector<QAXSpecFeature*> list = Instances();
  auto byId = [](const QAXSpecFeature* a, const QAXSpecFeature* b) { return a->Id() < b->Id(); };
  if (std::is_sorted(list.begin(), list.end(), byId))
    return;
  std::sort(list.begin(), list.end(), byId);
  TakeInstances();
  for (QAXSpecFeature* i : list)
    LinkInstance(i);
}

// True for the feature itself too. The step limit ends the walk if the fathers form a loop, with
// false as the answer.
bool QAXSpecFeature::IsOrHasFather(const QAXSpecFeature* iOther) const {
  int guard = 0;
  for (const QAXSpecFeature* f = this; f && guard < 100000; f = f->Father(), ++guard)
    if (f == iOther)
      return true;
  return false;
}

const std::vector<QAXSpecAttrKeyImpl*>& QAXSpecFeature::AddedKeys() const {
  // One shared empty list, so that a reference can be returned for features without added keys.
  static const std::vector<QAXSpecAttrKeyImpl*> none;
  const Added* added = AddedPart();
  return added ? added->keys : none;
}

const QAXSpecAttrKeyImpl* QAXSpecFeature::FindAddedKey(int iAttr) const {
  const Added* added = AddedPart();
  if (!added)
    return nullptr;
  if (added->index) {
    auto it = added->index->find(iAttr);
    return it == added->index->end() ? nullptr : it->second;
  }
  for (const QAXSpecAttrKeyImpl* k : added->keys)
    if (k->Id() == iAttr)
      return k;
  return nullptr;
}

// The nearest definition wins: at each step the feature's added keys come first, then its
// start-up's, then the next reference.
const QAXSpecAttrKeyImpl* QAXSpecFeature::FindKey(int iAttr) const {
  // A reference chain mostly shares one start-up: its keys are looked at once.
  const QAXSpecStartUpData* looked = nullptr;
  int guard = 0;
  for (const QAXSpecFeature* f = this; f && guard < 100000; f = f->Reference(), ++guard) {
    if (f->AddedPart())
      if (const QAXSpecAttrKeyImpl* k = f->FindAddedKey(iAttr))
        return k;
    const QAXSpecStartUpData* data = f->StartUpData();
    // Compares with the last data searched, which is enough when neighbours in the chain share a
    // start-up; searching another one twice costs time but does not change the result.
    if (data && data != looked) {
      if (const QAXSpecAttrKeyImpl* k = data->FindKey(iAttr))
        return k;
      looked = data;
    }
  }
  return nullptr;
}

// Gives this feature's key for the attribute of iKey. With no added keys, FindKey would begin with
// the start-up, so a key the start-up holds is returned at once. A key from elsewhere is looked up
// by its number.
const QAXSpecAttrKeyImpl* QAXSpecFeature::ResolveKey(const QAXSpecAttrKeyImpl* iKey) const {
  if (!AddedPart())
    if (const QAXSpecStartUpData* data = StartUpData(); data && data->Holds(iKey))
      return iKey;
  return FindKey(iKey->Id());
}

// Takes over one reference from the caller. The number must not be among the added keys yet;
// AddAttribute checks this with FindKey.
void QAXSpecFeature::AddKey(QAXSpecAttrKeyImpl* iKey) {
  std::unique_ptr<Added>& added = Extras().added;
  if (!added)
    added = std::make_unique<Added>();
  std::vector<QAXSpecAttrKeyImpl*>& keys = added->keys;
  std::unique_ptr<std::unordered_map<int, QAXSpecAttrKeyImpl*>>& index = added->index;
  keys.push_back(iKey);
  // Old catalogs keep a keyword per attribute: many of them are looked up by number.
  if (!index && keys.size() >= 8) {
    // Built when the eighth key arrives, from all eight, since the new one is already in the list.
    // Later keys are entered one by one, and the index stays even if removals bring the count
    // below eight.
    index = std::make_unique<std::unordered_map<int, QAXSpecAttrKeyImpl*>>();
    for (QAXSpecAttrKeyImpl* k : keys)
      index->emplace(k->Id(), k);
  } else if (index) {
    index->emplace(iKey->Id(), iKey);
  }
}

void QAXSpecFeature::RemoveAddedKey(int iAttr) {
  Added* added = AddedPart();
  if (!added)
    return;
  std::vector<QAXSpecAttrKeyImpl*>& keys = added->keys;
  for (auto it = keys.begin(); it != keys.end(); ++it)
    if ((*it)->Id() == iAttr) {
      QAXSpecAttrKeyImpl* k = *it;
      keys.erase(it);
      // The index holds plain pointers, so its entry must go before the Release below can destroy
      // the key.
      if (added->index)
        added->index->erase(iAttr);
      k->Release();
      return;
    }
}

// Lists each attribute number once, the first key met winning: the start-up's keys, then the added
// ones from the far end of the reference chain to the feature. With a and b on the start-up, c
// added to the reference and d to the feature, the result is a, b, c, d.
void QAXSpecFeature::ListKeys(std::vector<const QAXSpecAttrKeyImpl*>& oKeys) const {
  std::unordered_set<int> seen;
  auto add = [&](const QAXSpecAttrKeyImpl* k) {
    if (seen.insert(k->Id()).second)
      oKeys.push_back(k);
  };
  if (const QAXSpecStartUpData* data = StartUpData())
    for (const QAXSpecAttrKeyImpl* k : data->keys)
      add(k);
  std::vector<const QAXSpecFeature*> chain;
  int guard = 0;
  for (const QAXSpecFeature* f = this; f && guard < 100000; f = f->Reference(), ++guard)
    chain.push_back(f);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const QAXSpecAttrKeyImpl* k : (*it)->AddedKeys())
      add(k);
}

namespace {

// ReadValue along the reference chain past the feature itself: out of line, so that the common
// read of a feature's own value saves no registers for the walk.
[[gnu::noinline]] const qax::spec::LocalValue* ReadInherited(const QAXSpecFeature* iFrom,
                                                             int iAttr) {
  int guard = 1; // the feature itself was the first
  for (const QAXSpecFeature* f = iFrom; f && guard < 100000; f = f->Reference(), ++guard)
    if (const qax::spec::LocalValue* v = f->Values().Find(iAttr))
      return v;
  return nullptr;
}

} // namespace

// Returns the nearest value, the feature's own before its references', or null. Nothing is copied:
// the pointer leads into the values of the feature that holds it, so a change there can invalidate
// it.
const qax::spec::LocalValue* QAXSpecFeature::ReadValue(int iAttr) const {
  if (const qax::spec::LocalValue* v = _values.Find(iAttr))
    return v;
  return ReadInherited(Reference(), iAttr);
}
