/*
 * Finds or makes the entry of an object in a batch, remembers the kinds already worked out, and
 * finds the chapter that holds a description. A lookup missing the recent entries goes through the
 * sorted identifiers or a hash table, both storing positions + 1 into the entry vector so that 0
 * can mean none. Kinds are kept by late-type chain and by start-up; KeepKind relies on the chain
 * that the preceding KindOfLateTypes read. Handles of chapters and descriptions lie in a vector of
 * their own, and HolderOf keeps its answers there.
 */
#include "QAXCatalogPendingEvents.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>

#include "QAXCatalogDescriptionExt.h"

namespace {

std::size_t Hash(const void* iImpl) {
  // The high half of the product folded in: objects of one size differ only in higher bits.
  const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(iImpl));
  // Callers mask the result down to its low bits, so without the fold the upper half of the
  // product would have no say in the slot.
  const std::uint64_t mixed = (bits >> 4) * 0x9E3779B97F4A7C15ull;
  return std::size_t(mixed ^ (mixed >> 32));
}

} // namespace

// An identifier of 0 or below goes straight to the hash table. With identifiers 5, 8 and 12
// listed, 15 is appended and 8 is found by binary search, while 10 is not inserted: its entry is
// reached through the hash table.
QAXCatalogPendingEvents::Entry&
QAXCatalogPendingEvents::OfOlder(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl, std::int64_t iId) {
  QAXBaseUnknown* const impl = iImpl;
  if (iId > 0) {
    // A build's new features come in the order of their identifiers: most are added at the end.
    std::size_t pos = _ids.size();
    bool listed = false;
    std::uint32_t at = 0;
    if (!_ids.empty() && iId <= _ids.back()) {
      pos = std::size_t(std::lower_bound(_ids.begin(), _ids.end(), iId) - _ids.begin());
      listed = _ids[pos] == iId;
      if (listed)
        at = _idEntries[pos];
    }
    // An identifier can be listed for another implementation, so a hit counts only when the
    // implementations agree.
    if (!at || _entries[at - 1].impl != impl) {
      // Find must not run on an empty table: its mask would be meaningless and there would be no
      // slot to read.
      at = _slots.empty() ? 0 : Find(iObject, impl, false);
      if (!at)
        at = Make(iObject, impl);
      if (listed) {
        // The identifier now leads to the new object's entry; the earlier entry stays in the
        // vector.
        _idEntries[pos] = at;
      } else if (pos == _ids.size()) {
        _ids.push_back(iId);
        _idEntries.push_back(at);
      } else if (_slots.empty()) {
        // Not in order: found by the hash from now on, as every entry is once it exists.
        Grow();
      }
    }
    Remember(at);
    return _entries[at - 1];
  }
  if (_slots.empty())
    Grow();
  const std::uint32_t at = Find(iObject, impl, true);
  Remember(at);
  return _entries[at - 1];
}

std::uint32_t QAXCatalogPendingEvents::Make(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl) {
  Entry& made = _entries.emplace_back();
  made.object = iObject;
  made.impl = iImpl;
  const auto at = std::uint32_t(_entries.size());
  if (!_slots.empty()) {
    // Keeps the table at most half full: with 64 slots the 32nd entry makes it grow to 128. Grow
    // places every entry, the new one included, so only the other branch fills a slot itself.
    if (_slots.size() < 2 * (_entries.size() + 1))
      Grow();
    else {
      const std::size_t mask = _slots.size() - 1;
      std::size_t slot = Hash(iImpl) & mask;
      while (_slots[slot] != 0)
        slot = (slot + 1) & mask;
      _slots[slot] = at;
    }
  }
  return at;
}

// Linear probing that ends at the first free slot. It terminates because the table is never full,
// and it misses nothing because single slots are never emptied.
std::uint32_t QAXCatalogPendingEvents::Find(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl,
                                            bool iMake) {
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = Hash(iImpl) & mask;; at = (at + 1) & mask) {
    const std::uint32_t slot = _slots[at];
    if (slot == 0)
      return iMake ? Make(iObject, iImpl) : 0;
    if (_entries[slot - 1].impl == iImpl)
      return slot;
  }
}

void QAXCatalogPendingEvents::AddLogChunk() {
  LogChunk& chunk = _log.emplace_back();
  // Room for a full chunk at once, 65536 objects and offsets with 64 segment bases, so that
  // filling it does not reallocate these vectors.
  chunk.objects.reserve(kLogChunk);
  chunk.offsets.reserve(kLogChunk);
  chunk.bases.reserve(kLogChunk / kLogSegment);
}

void QAXCatalogPendingEvents::Grow() {
  std::size_t size = _slots.empty() ? 64 : _slots.size() * 2;
  // A first table may be made when many entries exist: 100 entries need 202 slots, so 64 doubles
  // to 256. The size must stay a power of two for the masks to work.
  while (size < 2 * (_entries.size() + 1))
    size *= 2;
  std::vector<std::uint32_t> slots(size, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t i = 0; i < _entries.size(); ++i) {
    std::size_t at = Hash(_entries[i].impl) & mask;
    while (slots[at] != 0)
      at = (at + 1) & mask;
    slots[at] = i + 1;
  }
  _slots.swap(slots);
}

bool QAXCatalogPendingEvents::KindOfLateTypes(const Entry& iEntry, unsigned char& oKind) {
  // Cleared first, so that after an object no longer alive KeepKind stores nothing.
  _chainRead = false;
  if (!iEntry.impl || iEntry.impl->IsNull())
    return false;
  _chain.clear();
  iEntry.impl->GetLateTypeChain(_chain);
  _chainRead = true;
  for (std::size_t i = 0; i < _kinds.size(); ++i) {
    // Starts at the last match and wraps round: with three kinds and the last match at 2, the
    // order is 2, 0, 1.
    const std::size_t at = (_lastKind + i) % _kinds.size();
    // Compares the name pointers, not their text.
    if (_kinds[at].chain == _chain) {
      _lastKind = at;
      oKind = _kinds[at].kind;
      return true;
    }
  }
  return false;
}

void QAXCatalogPendingEvents::KeepKind(unsigned char iKind, QAXBaseUnknown* iStartUp) {
  if (!_chainRead)
    return;
  // One read serves one KeepKind; a second call would otherwise store its kind under an old chain.
  _chainRead = false;
  KeepStartUpKind(iStartUp, iKind);
  _lastKind = _kinds.size();
  _kinds.push_back({_chain, iKind});
}

void QAXCatalogPendingEvents::KeepStartUpKind(QAXBaseUnknown* iStartUp, unsigned char iKind) {
  if (!iStartUp)
    return;
  _lastStartUp = _startUpKinds.size();
  _startUpKinds.push_back({QAXBaseUnknown_var(iStartUp), iKind});
}

bool QAXCatalogPendingEvents::IsCatalogDescription(QAXICatalogDescription* iDescription) {
  // A catalog description's own rule (a class derived from it may have another).
  return iDescription && typeid(*iDescription) == typeid(QAXCatalogDescriptionExt);
}

QAXICatalogDescription* QAXCatalogPendingEvents::Describe(Handles& ioKept) {
  if (ioKept.describe) {
    // Cleared before asking, so a feature that gives no description is not asked again.
    ioKept.describe = false;
    ioKept.description = QAXICatalogDescription_var(ioKept.feature);
  }
  return ioKept.description;
}

void QAXCatalogPendingEvents::KeepHandles(Entry& ioEntry, QAXICatalogChapter* iChapter,
                                          QAXICatalogDescription* iDescription,
                                          bool iDescribeLater) {
  if (!iChapter && !iDescription && !iDescribeLater)
    return;
  Handles& kept = _handles.emplace_back();
  kept.chapter = iChapter;
  kept.description = iDescription;
  if (iDescription || iDescribeLater) {
    kept.feature = ioEntry.object;
    // With a handle still to come there is nothing to examine, so the entry's kind bits must be
    // set before this call.
    kept.fatherFirst = iDescribeLater ? (ioEntry.kind & CatalogDescription) != 0
                                      : IsCatalogDescription(iDescription);
    kept.describe = iDescribeLater;
  }
  ioEntry.handles = std::uint32_t(_handles.size());
}

namespace {

// The implementation of the feature's father; null when it has none.
QAXBaseUnknown* FatherOf(QAXISpecObject* iFeature) {
  QAXISpecObject* father = iFeature ? iFeature->GetFather() : nullptr;
  if (!father)
    return nullptr;
  // Returned without a reference of its own, since the father is released next.
  QAXBaseUnknown* impl = father->GetImpl();
  father->Release();
  return impl;
}

} // namespace

// Tries the cheapest answer first: the holder kept earlier, then the given father chapter, then
// the chapter kept for the reference, and last the description's own GetChapter. The first three
// add the caller's reference here; GetChapter brings its own.
QAXICatalogChapter* QAXCatalogPendingEvents::HolderOf(const Entry& iEntry, bool iFatherKnown,
                                                      QAXBaseUnknown* iFather,
                                                      QAXICatalogChapter* iFatherChapter,
                                                      QAXBaseUnknown* iReference) {
  if (!iEntry.handles)
    return nullptr;
  Handles& kept = _handles[iEntry.handles - 1];
  if (!kept.description && !kept.describe)
    return nullptr;
  // The father is asked once, when it is not given and something is to be compared with it.
  QAXBaseUnknown* father = nullptr;
  bool fatherRead = false;
  auto readFather = [&] {
    if (!fatherRead) {
      fatherRead = true;
      father = iFatherKnown ? (iFather ? iFather->GetImpl() : nullptr) : FatherOf(kept.feature);
    }
    return father;
  };
  if (!!kept.holder) {
    if (readFather() && father == kept.father) {
      QAXICatalogChapter* holder = kept.holder;
      holder->AddRef();
      return holder;
    }
  }
  // Forgotten before the search goes on, so that HolderIsFather does not answer for an outdated
  // holder.
  kept.holder = NULL_var;
  kept.father = nullptr;
  if (iFatherChapter && kept.fatherFirst) {
    if (readFather() && father == iFatherChapter->GetImpl()) {
      kept.holder = iFatherChapter;
      kept.father = father;
      iFatherChapter->AddRef();
      return iFatherChapter;
    }
  }
  // Without father, a catalog description's first place to look is its reference's father.
  const bool byReference = iFatherKnown && !iFather && iReference && kept.fatherFirst;
  ReferenceChapter& known = _referenceChapter;
  if (byReference && static_cast<QAXBaseUnknown*>(known.reference) == iReference) {
    // The father is read again each time: a reference moved elsewhere since then no longer
    // matches, and the search goes on to GetChapter.
    if (QAXBaseUnknown* now = FatherOf(known.feature);
        now && now == known.father && !now->IsNull()) {
      QAXICatalogChapter* chapter = known.chapter;
      chapter->AddRef();
      return chapter;
    }
  }
  QAXICatalogChapter* chapter = nullptr;
  // A postponed description handle is asked for only here, after the quicker answers have failed.
  QAXICatalogDescription* description = Describe(kept);
  if (!description || FAILED(description->GetChapter(chapter)) || !chapter)
    return nullptr;
  if (byReference) {
    // Emptied first, so the previous reference's chapter does not remain when the new one fails
    // the test below.
    known = ReferenceChapter();
    // The chapter found is the reference's father only when their implementations are one.
    QAXISpecObject_var feature(iReference);
    if (QAXBaseUnknown* father = FatherOf(feature); father && father == chapter->GetImpl()) {
      known.reference = iReference;
      known.feature = feature;
      known.father = father;
      known.chapter = chapter;
    }
  }
  // A chapter found past the father (through a reference) is asked for again each time.
  if (QAXBaseUnknown* now = FatherOf(kept.feature); now && now == chapter->GetImpl()) {
    kept.holder = chapter;
    kept.father = now;
  }
  return chapter;
}
