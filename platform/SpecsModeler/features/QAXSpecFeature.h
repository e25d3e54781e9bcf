// A feature of the feature modeler: a member of a feature container made from a start-up, with
// local values, a reference it was instantiated from, a father that aggregates it, instances
// made from it and the features that point at it (the reverse index). Start-ups are features too
// (they live in their catalog, never among a container's members), and so is a feature made
// outside any catalog, which is its own start-up.
//
// The container holds the one reference that keeps a member alive; features point at each other
// without references, and removal (QAXSpecRemoval) detaches them, so a pointer held here is
// always to a live feature of the same document. A removed feature is dead (IsNull 1): every
// operation on it fails and it holds nothing.
//
// QAXISpecObject is answered by the feature itself; its other interfaces are extensions
// (QAXSpecAttrAccessExt, QAXSpecFeatureExt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QAXISpecObject.h"
#include "QAXSpecStartUpData.h"
#include "QAXSpecValue.h"

class QAXDocument;
class QAXSpecAttrKeyImpl;
class QAXSpecContainer;

namespace qax::spec {
// A feature's name in two words: up to kInline units all below 256 (most names: "P1000",
// "Diameter.17") held in them, a byte a unit; a longer or wider one in a block of exactly its
// size, the length in front.
class FeatureName {
public:
  static constexpr size_t kInline = 15;
  FeatureName() = default;
  explicit FeatureName(std::u16string_view iUnits) { Assign(iUnits); }
  FeatureName(const FeatureName&) = delete;
  FeatureName& operator=(const FeatureName&) = delete;
  ~FeatureName() { delete[] Block(); }
  void Assign(std::u16string_view iUnits);
  // The same from ASCII text, its bytes its units (a name read from a file); false, the name
  // unchanged, when a byte is not ASCII.
  bool AssignAscii(std::string_view iText);
  // "<iBase>.<iNumber>", the name of an instance made from its reference's.
  void AssignNumbered(const FeatureName& iBase, int64_t iNumber);
  std::u16string Units() const;
  // The number of units, and the units copied into room for that many.
  size_t Size() const;
  void CopyUnits(char16_t* oUnits) const;
  // The units as qax::text::ToUTF8 writes them, cut at the first NUL, into oText's room.
  void ToUTF8(std::string& oText) const;
  bool Equals(std::u16string_view iUnits) const;
  // The units in place when none is above 0xFF (one byte each): true; false for a wide name.
  bool NarrowUnits(std::basic_string_view<unsigned char>& oUnits) const {
    // An inline name is narrow.
    if (IsInline()) {
      oUnits = std::basic_string_view<unsigned char>(_bytes + 1, _bytes[0] >> 1);
      return true;
    }
    return BlockNarrowUnits(oUnits);
  }
  // NarrowUnits with no call, for a loop over many names (the block read as BlockLength does).
  bool NarrowUnitsInLine(std::basic_string_view<unsigned char>& oUnits) const {
    if (IsInline()) {
      oUnits = std::basic_string_view<unsigned char>(_bytes + 1, _bytes[0] >> 1);
      return true;
    }
    const unsigned char* block = nullptr;
    std::memcpy(&block, _bytes + 8, sizeof block);
    if (!block) {
      oUnits = std::basic_string_view<unsigned char>(_bytes + 1, 0);
      return true;
    }
    uint32_t header = 0;
    std::memcpy(&header, block, 4);
    oUnits = std::basic_string_view<unsigned char>(block + 4, header & 1 ? 0 : header >> 1);
    return !(header & 1);
  }

private:
  // Inline: _bytes[0] is length << 1 | 1, the units follow. Else _bytes[0] is 0 and the block
  // (header length << 1 | wide, then the units) is in the second word, null for an empty name.
  bool IsInline() const { return _bytes[0] & 1; }
  unsigned char* Block() const;
  // The length, whether its units are two bytes, where they are. In line for an inline name,
  // which most are: the name checks of a walk ask it for each feature.
  size_t Length(bool& oWide, const unsigned char*& oUnits) const {
    if (IsInline()) {
      oWide = false;
      oUnits = _bytes + 1;
      return _bytes[0] >> 1;
    }
    return BlockLength(oWide, oUnits);
  }
  size_t BlockLength(bool& oWide, const unsigned char*& oUnits) const;
  bool BlockNarrowUnits(std::basic_string_view<unsigned char>& oUnits) const;
  alignas(8) unsigned char _bytes[16] = {};
};

// A link from one record to another in four bytes: the distance in 8-byte steps, which fits
// between the records of a process's slabs. 0 is no link; kFar says that it does not fit and
// the owner keeps the pointer elsewhere.
class NearLink {
public:
  static constexpr int32_t kFar = INT32_MIN;
  bool IsFar() const { return _step == kFar; }
  void SetFar() { _step = kFar; }
  // False (and far) when iTo is too far from iFrom.
  bool Set(const void* iFrom, const void* iTo) {
    if (!iTo) {
      _step = 0;
      return true;
    }
    const auto distance = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(iTo) -
                                                    reinterpret_cast<std::uintptr_t>(iFrom));
    const auto step = static_cast<int32_t>(distance >> 3);
    // Whole steps in range, not the marks of no link and far.
    const bool fits = std::int64_t(step) * 8 == distance && step != 0 && step != kFar;
    _step = fits ? step : kFar;
    return fits;
  }
  // Links iA forward to iB and iB back to iA (both given) with one distance: false (both far)
  // when too far.
  static bool SetPair(NearLink& oForward, NearLink& oBack, const void* iA, const void* iB) {
    if (!oForward.Set(iA, iB)) {
      oBack._step = kFar;
      return false;
    }
    oBack._step = -oForward._step;
    return true;
  }
  // Null when none or far.
  template <class T> T* Get(const void* iFrom) const {
    if (_step == 0 || _step == kFar)
      return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(iFrom) +
                                static_cast<std::uintptr_t>(std::int64_t(_step) * 8));
  }
  // The same when the caller knows that it is not far.
  template <class T> T* GetNear(const void* iFrom) const {
    if (!_step)
      return nullptr;
    auto* to = reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(iFrom) +
                                    static_cast<std::uintptr_t>(std::int64_t(_step) * 8));
    if (!to)
      __builtin_unreachable(); // a link is to a record
    return to;
  }

private:
  int32_t _step = 0;
};
} // namespace qax::spec

class QAXSpecFeature : public QAXISpecObject {
  QAXDeclareClass;

public:
  enum class Kind : unsigned char { Feature, StartUp, Free };

  // A feature of a start-up (a reference is taken on the start-up).
  QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, const QAXUnicodeString& iName,
                 QAXSpecFeature* iStartUp);
  // The same, named by the units themselves.
  QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, std::u16string_view iName,
                 QAXSpecFeature* iStartUp);
  // A feature read from a document, whole at once: its UTF-8 name, stamps, instance counter,
  // and the reference (it becomes its last instance) and father already read, if any (iStartUp
  // may be null until its reference chain gives it one).
  struct Loaded {
    std::string_view name;
    int64_t created = 0;
    int64_t modified = 0;
    int64_t instanceCounter = 0;
    QAXSpecFeature* reference = nullptr;
    QAXSpecFeature* father = nullptr;
    int fatherAttr = 0;
  };
  QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, QAXSpecFeature* iStartUp,
                 const Loaded& iLoaded);
  // A new instance of iReference (its last) and of its start-up, named iName or, when empty,
  // "<reference name>.<iNumber>".
  QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, QAXSpecFeature* iReference,
                 int64_t iNumber, std::u16string_view iName);
  // A start-up of a catalog, or a free feature (Kind::Free), its own start-up.
  QAXSpecFeature(QAXSpecContainer* iContainer, int64_t iId, const QAXUnicodeString& iName,
                 std::unique_ptr<QAXSpecStartUpData> iData, Kind iKind);

  // Features are platform objects, never of an unloadable library: not listed as live.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iPtr, std::size_t iSize);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXUnicodeString GetName() override;
  HRESULT SetName(const QAXUnicodeString& iName) override;
  QAXIContainer* GetFeatContainer() override;
  QAXISpecObject* GetFather() override;
  QAXString GetFatherAttribute() override;
  QAXISpecObject* GetStartUp() override;
  QAXISpecObject* GetRootStartUp() override;
  QAXISpecAttrKey* AddAttribute(const char* iName, int iKind, int iQuality = 0,
                                int iElementKind = 0) override;
  HRESULT RemoveAttribute(const char* iName) override;
  QAXISpecObject* Instanciate(const QAXUnicodeString& iName, QAXBaseUnknown* iContainer = nullptr,
                              int iFlags = 0) override;
  HRESULT RemoveComponent(QAXISpecObject* iComponent) override;
  HRESULT ResetToReference() override;
  HRESULT MoveReference(const char* iFromAttr, QAXISpecObject* iToOwner,
                        const char* iToAttr) override;
  HRESULT Refresh() override { return IsDead() ? E_FAIL : S_OK; }

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

  // The model (platform internal).
  Kind GetKind() const { return Kind(_kind); }
  bool IsCatalogStartUp() const { return Kind(_kind) == Kind::StartUp; }
  bool IsDead() const { return _dead; }
  void MarkDead();
  // The whole document goes: the feature lets go of everything without detaching itself from
  // the others (they go too), and of the container's reference; one still held elsewhere is dead.
  void Drop();
  QAXSpecContainer* Container() const;
  // A container goes: its number is free for another.
  static void ForgetContainer(const QAXSpecContainer* iContainer);
  QAXDocument* Document() const;
  int64_t Id() const { return _id != kWideId ? _id : _extra->id; }
  QAXUnicodeString Name() const { return QAXUnicodeString(_name.Units()); }
  std::u16string NameUnits() const { return _name.Units(); }
  size_t NameSize() const { return _name.Size(); }
  void CopyNameUnits(char16_t* oUnits) const { _name.CopyUnits(oUnits); }
  void NameUTF8(std::string& oText) const { _name.ToUTF8(oText); }
  bool NarrowNameUnits(std::basic_string_view<unsigned char>& oUnits) const {
    return _name.NarrowUnits(oUnits);
  }
  bool NarrowNameUnitsInLine(std::basic_string_view<unsigned char>& oUnits) const {
    return _name.NarrowUnitsInLine(oUnits);
  }
  void SetNameAtLoad(const QAXUnicodeString& iName) { _name.Assign(iName.Units()); }
  void SetNameAtLoad(std::u16string_view iUnits) { _name.Assign(iUnits); }

  QAXSpecFeature* StartUpFeature() {
    QAXSpecFeature* su = Follow(_startUp, &FarLinks::startUp);
    return su ? su : this;
  }
  // A feature read from a document whose start-up is that of its reference chain's origin.
  void SetStartUpAtLoad(QAXSpecFeature* iStartUp);
  const QAXSpecStartUpData* StartUpData() const {
    const QAXSpecFeature* su = Follow(_startUp, &FarLinks::startUp);
    return (su ? su : this)->OwnStartUpData();
  }
  // The start-up data when this feature is a start-up or free; else null.
  QAXSpecStartUpData* OwnStartUpData() const {
    return _extra ? _extra->startUpData.get() : nullptr;
  }

  QAXSpecFeature* Reference() const { return Follow(_reference, &FarLinks::reference); }
  // Moves the feature among the instances of iReference (null: none).
  void SetReference(QAXSpecFeature* iReference);
  // The direct instances in creation order (a list threaded through them, so that an instance
  // leaves it at once however long it is).
  std::vector<QAXSpecFeature*> Instances() const;
  bool HasInstances() const { return _extra && _extra->firstInstance; }
  QAXSpecFeature* LastInstance() const { return _extra ? _extra->lastInstance : nullptr; }
  // Puts the instances in identifier order, which is creation order (a document read).
  void OrderInstancesById();
  // Empties the instance list; the instances keep their reference field as it is.
  std::vector<QAXSpecFeature*> TakeInstances();
  // Forgets the reference without leaving its instance list (the reference is removed too and
  // empties its list itself).
  void DropReferenceOfRemoved() { Tie(_reference, &FarLinks::reference, nullptr); }
  int64_t InstanceCounter() const { return _extra ? _extra->instanceCounter : 0; }
  void SetInstanceCounter(int64_t iCounter) {
    if (iCounter || _extra)
      Extras().instanceCounter = iCounter;
  }
  int64_t NextInstanceNumber() { return ++Extras().instanceCounter; }

  QAXSpecFeature* Father() const { return Follow(_father, &FarLinks::father); }
  int FatherAttr() const { return _fatherAttr != kWideNumber ? _fatherAttr : _extra->fatherAttr; }
  void SetFather(QAXSpecFeature* iFather, int iAttr);
  // True when iOther is this feature or one of its fathers.
  bool IsOrHasFather(const QAXSpecFeature* iOther) const;

  qax::spec::ValueTable& Values() { return _values; }
  const qax::spec::ValueTable& Values() const { return _values; }

  // The key of an attribute the feature has: its own, its start-up's, its reference chain's.
  const QAXSpecAttrKeyImpl* FindKey(int iAttr) const;
  // The key a caller holds, as the feature sees it: the same key when it is its start-up's and
  // no attribute added to the feature hides it (found by its place), else FindKey of its number.
  const QAXSpecAttrKeyImpl* ResolveKey(const QAXSpecAttrKeyImpl* iKey) const;
  // Whether ResolveKey must look beyond the start-up's keys.
  bool HasAddedKeys() const { return AddedPart() != nullptr; }
  const QAXSpecAttrKeyImpl* FindAddedKey(int iAttr) const;
  const std::vector<QAXSpecAttrKeyImpl*>& AddedKeys() const;
  // Takes over the key's reference.
  void AddKey(QAXSpecAttrKeyImpl* iKey);
  void RemoveAddedKey(int iAttr);
  // Every key it has, each name once: start-up's, then reference chain's, then its own.
  void ListKeys(std::vector<const QAXSpecAttrKeyImpl*>& oKeys) const;
  // The local value of the feature or of the first feature of its reference chain holding one.
  const qax::spec::LocalValue* ReadValue(int iAttr) const;

  struct Pointing {
    QAXSpecFeature* from;
    int attr;
    bool link; // an external link naming this feature
  };
  // Who holds a local value pointing at this feature, in the order the values were set. Most
  // features are pointed at once, first by their father in its attribute: that one is a flag.
  void AddPointing(const Pointing& iPointing) {
    // The father's, first, in its attribute: a flag, made inline (a load sets one per component).
    if (!_fatherPoints && iPointing.from && iPointing.from == Father() &&
        iPointing.attr == FatherAttr() && (!_extra || _extra->morePointing.empty())) {
      _fatherPoints = 1;
      _fatherLink = iPointing.link ? 1 : 0;
    } else {
      AddMorePointing(iPointing);
    }
  }
  // Forgets the first entry from iFrom in iAttr; false when there is none.
  bool RemovePointing(const QAXSpecFeature* iFrom, int iAttr);
  std::vector<Pointing> PointedBy() const;
  std::vector<Pointing> TakePointedBy();
  void ForgetPointedBy();

  int64_t Created() const { return _created != kWideStamps ? _created : _extra->created; }
  int64_t Modified() const { return _created != kWideStamps ? _modified : _extra->modified; }
  void SetStamps(int64_t iCreated, int64_t iModified);
  void SetModified(int64_t iModified) { SetStamps(Created(), iModified); }

  // Intrusive member list of the container.
  QAXSpecFeature* NextMember() const { return Follow(_nextMember, &FarLinks::nextMember); }

protected:
  ~QAXSpecFeature() override;

private:
  friend class QAXSpecContainer;
  void AddMorePointing(const Pointing& iPointing);
  void LinkInstance(QAXSpecFeature* iInstance);
  void UnlinkInstance(QAXSpecFeature* iInstance);
  QAXSpecFeature* PrevSibling() const { return Follow(_prevSibling, &FarLinks::prevSibling); }
  QAXSpecFeature* NextSibling() const { return Follow(_nextSibling, &FarLinks::nextSibling); }
  void SetPrevSibling(QAXSpecFeature* iFeature) {
    Tie(_prevSibling, &FarLinks::prevSibling, iFeature);
  }
  void SetNextSibling(QAXSpecFeature* iFeature) {
    Tie(_nextSibling, &FarLinks::nextSibling, iFeature);
  }
  QAXSpecFeature* PrevMember() const { return Follow(_prevMember, &FarLinks::prevMember); }
  void SetPrevMember(QAXSpecFeature* iFeature) {
    Tie(_prevMember, &FarLinks::prevMember, iFeature);
  }
  void SetNextMember(QAXSpecFeature* iFeature) {
    Tie(_nextMember, &FarLinks::nextMember, iFeature);
  }
  // iBefore's next and iAfter's previous at once.
  static void ChainMembers(QAXSpecFeature* iBefore, QAXSpecFeature* iAfter) {
    Chain(iBefore, iAfter, &QAXSpecFeature::_nextMember, &QAXSpecFeature::_prevMember,
          &FarLinks::nextMember, &FarLinks::prevMember);
  }
  static void ChainSiblings(QAXSpecFeature* iBefore, QAXSpecFeature* iAfter) {
    Chain(iBefore, iAfter, &QAXSpecFeature::_nextSibling, &QAXSpecFeature::_prevSibling,
          &FarLinks::nextSibling, &FarLinks::prevSibling);
  }

  void SetContainer(QAXSpecContainer* iContainer);
  void SetFatherAttr(int iAttr);
  // Two numbers in the padding behind the object base, each in 16 bits when it fits
  // (kWideNumber: it is in the extra part): the container's in the process's table of them, and
  // the father's attribute.
  static constexpr uint16_t kWideNumber = 0xFFFF;
  // The containers by number ([0] none); under the address sanitizer a pointer instead, so that
  // its leak check does not see them through the table.
  static QAXSpecContainer* const* sContainers;
#if defined(__SANITIZE_ADDRESS__)
  QAXSpecContainer* _container = nullptr;
#else
  uint16_t _containerNo = 0;
#endif
  uint16_t _fatherAttr = 0;
  qax::spec::FeatureName _name; // the units alone: no text cache beside them
  qax::spec::ValueTable _values;
  // Attributes added to this feature alone (old catalogs): made when the first one is.
  struct Added {
    std::vector<QAXSpecAttrKeyImpl*> keys;                               // one reference each
    std::unique_ptr<std::unordered_map<int, QAXSpecAttrKeyImpl*>> index; // once there are many
  };
  // What few features have (start-ups, references with instances, added attributes, features
  // pointed at by others than their father first, stamps beyond 32 bits, links too far for the
  // record): made when first needed, so the others stay small.
  // The links too far for the record's four bytes.
  struct FarLinks {
    QAXSpecFeature* startUp = nullptr;
    QAXSpecFeature* reference = nullptr;
    QAXSpecFeature* prevSibling = nullptr;
    QAXSpecFeature* nextSibling = nullptr;
    QAXSpecFeature* father = nullptr;
    QAXSpecFeature* prevMember = nullptr;
    QAXSpecFeature* nextMember = nullptr;
  };
  struct Extra {
    std::unique_ptr<QAXSpecStartUpData> startUpData;
    std::unique_ptr<Added> added;
    int64_t instanceCounter = 0;
    QAXSpecFeature* firstInstance = nullptr; // the instances, threaded through their siblings
    QAXSpecFeature* lastInstance = nullptr;
    std::vector<Pointing> morePointing; // after the father's when _fatherPoints, in order
    int64_t created = 0;                // when _created is kWideStamps
    int64_t modified = 0;
    int64_t id = 0;                        // when _id is kWideId
    QAXSpecContainer* container = nullptr; // when _containerNo is kWideNumber
    int fatherAttr = 0;                    // when _fatherAttr is kWideNumber
    std::unique_ptr<FarLinks> far;
  };
  using FarLink = QAXSpecFeature* FarLinks::*;
  QAXSpecFeature* Follow(const qax::spec::NearLink& iLink, FarLink iFar) const {
    return iLink.IsFar() ? (*_extra->far).*iFar : iLink.GetNear<QAXSpecFeature>(this);
  }
  // Under the address sanitizer every link is a pointer in the far part: its leak check follows
  // pointers alone.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kNearLinks = false;
#else
  static constexpr bool kNearLinks = true;
#endif
  void Tie(qax::spec::NearLink& iLink, FarLink iFar, QAXSpecFeature* iTo) {
    if (!kNearLinks && iTo) {
      iLink.SetFar();
      TieFar(iFar, iTo);
    } else if (!iLink.Set(this, iTo)) [[unlikely]] {
      TieFar(iFar, iTo);
    }
  }
  void TieFar(FarLink iFar, QAXSpecFeature* iTo);
  // The two ends of one kind of link set together: one range check for both distances.
  static void Chain(QAXSpecFeature* iBefore, QAXSpecFeature* iAfter,
                    qax::spec::NearLink QAXSpecFeature::*iNext,
                    qax::spec::NearLink QAXSpecFeature::*iPrev, FarLink iFarNext,
                    FarLink iFarPrev) {
    if (kNearLinks &&
        qax::spec::NearLink::SetPair(iBefore->*iNext, iAfter->*iPrev, iBefore, iAfter)) [[likely]]
      return;
    iBefore->Tie(iBefore->*iNext, iFarNext, iAfter);
    iAfter->Tie(iAfter->*iPrev, iFarPrev, iBefore);
  }
  void SetId(int64_t iId);
  // The making out of line: callers stay small.
  Extra& Extras() {
    return _extra ? *_extra : MakeExtras();
  }
  Extra& MakeExtras();
  Added* AddedPart() const {
    return _extra ? _extra->added.get() : nullptr;
  }
  std::unique_ptr<Extra> _extra;
  // Links to features in four bytes each (the pointers in the extra part when too far).
  qax::spec::NearLink _startUp; // one reference; none when its own start-up
  qax::spec::NearLink _reference;
  qax::spec::NearLink _prevSibling; // among the instances of the reference
  qax::spec::NearLink _nextSibling;
  qax::spec::NearLink _father;
  qax::spec::NearLink _prevMember; // the container's member list
  qax::spec::NearLink _nextMember;
  // The identifier in 27 bits when it fits (kWideId: it is in the extra part), beside the flags.
  static constexpr uint32_t kWideId = (1u << 27) - 1;
  uint32_t _id : 27 = 0;
  uint32_t _fatherPoints : 1 = 0; // the first who points at it is its father, in its attribute
  uint32_t _fatherLink : 1 = 0;   // and that value is an external link
  uint32_t _dead : 1 = 0;
  uint32_t _kind : 2 = uint32_t(Kind::Feature);
  // Times in seconds, in 32 bits while both fit (kWideStamps: both are in the extra part).
  static constexpr uint32_t kWideStamps = 0xFFFFFFFFu;
  uint32_t _created = 0;
  uint32_t _modified = 0;
};

#if defined(__SANITIZE_ADDRESS__)
inline QAXSpecContainer* QAXSpecFeature::Container() const {
  return _container;
}
#else
inline QAXSpecContainer* QAXSpecFeature::Container() const {
  return _containerNo != kWideNumber ? sContainers[_containerNo] : _extra->container;
}
#endif
