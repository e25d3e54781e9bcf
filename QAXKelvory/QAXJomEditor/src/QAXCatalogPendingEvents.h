// The document events of a catalog that wait for the end of a batch of changes
// (QAXSpecChangeBatch): one entry per object met in the changes' paths or made the target of
// a deletion, with the time of its last change and of its last deletion event, and what kind of
// catalog object it is (asked once). Each object is held with a reference until the events are
// sent, so that an entry never stands for another object at the same address.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXISpecObject.h"
#include "QAX_var.h"

class QAXCatalogChapterExt;

class QAXCatalogPendingEvents {
public:
  // NoEvents: the object was found to answer no model events; CatalogEvents: its model events
  // are the catalog's own; CatalogDescription: its description handle is the catalog's own.
  enum KindBits : unsigned char {
    Known = 1,
    Chapter = 2,
    Description = 4,
    NoEvents = 8,
    CatalogEvents = 16,
    CatalogDescription = 32
  };
  static bool IsCatalogDescription(QAXICatalogDescription* iDescription);
  struct Entry {
    QAXBaseUnknown_var object;      // as the notification gave it
    QAXBaseUnknown* impl = nullptr; // its implementation, kept alive by the handle
    std::uint64_t lastChange = 0;   // 0: not changed
    std::uint64_t lastDeletion = 0; // 0: no deletion event for it
    unsigned char kind = 0;         // KindBits
    std::uint32_t handles = 0;      // position + 1 of its catalog handles, 0 for none
  };

  // The object of a catalog entry as a chapter and as a description (asked with the kind), kept
  // aside: most entries are value features, which have neither. iDescribeLater: the entry is a
  // description (its kind says which) whose handle is asked for when first needed.
  void KeepHandles(Entry& ioEntry, QAXICatalogChapter* iChapter,
                   QAXICatalogDescription* iDescription, bool iDescribeLater = false);
  QAXICatalogChapter* ChapterOf(const Entry& iEntry) const {
    return iEntry.handles ? _handles[iEntry.handles - 1].chapter : nullptr;
  }
  QAXICatalogDescription* DescriptionOf(const Entry& iEntry) {
    return iEntry.handles ? Describe(_handles[iEntry.handles - 1]) : nullptr;
  }
  // The chapter holding the description the entry stands for, with one reference; null when
  // none. The chapter found as the description's father is kept, and answered again as long as
  // the description has that father. iFather, when iFatherKnown, is the description's father
  // (null for none), which spares asking for it; iFatherChapter, when given, is a chapter that
  // may be that father, which a catalog description answers as its chapter without asking.
  // iReference, when given with a father known to be none, is the description's reference: a
  // catalog description's chapter is then its reference's father when that is a chapter (a new
  // description is made from its chapter's default values), kept for the next one.
  // True when the holder HolderOf found last for the entry is the description's father.
  bool HolderIsFather(const Entry& iEntry) const {
    return iEntry.handles && _handles[iEntry.handles - 1].father;
  }
  QAXICatalogChapter* HolderOf(const Entry& iEntry, bool iFatherKnown = false,
                               QAXBaseUnknown* iFather = nullptr,
                               QAXICatalogChapter* iFatherChapter = nullptr,
                               QAXBaseUnknown* iReference = nullptr);
  // What HolderOf answers first, without taking a reference: the holder kept for the entry
  // when iFather, its father now, is the one it was found under; null otherwise (HolderOf then
  // looks further). A description changed again and again keeps its father.
  QAXICatalogChapter* KeptHolder(const Entry& iEntry, QAXBaseUnknown* iFather) const {
    if (!iEntry.handles || !iFather)
      return nullptr;
    const Handles& kept = _handles[iEntry.handles - 1];
    if (!kept.holder || (!kept.description && !kept.describe) || iFather->GetImpl() != kept.father)
      return nullptr;
    return kept.holder;
  }

  // The kind bits answered earlier in the batch for an object of the entry's late types (the
  // interfaces an object answers are those of its late types), with true; false when none was
  // kept, or the object is no longer alive. The late types read are kept for KeepKind.
  bool KindOfLateTypes(const Entry& iEntry, unsigned char& oKind);
  // Keeps the kind bits found for the late types KindOfLateTypes read last, also for iStartUp
  // when given.
  void KeepKind(unsigned char iKind, QAXBaseUnknown* iStartUp = nullptr);
  // The same by the start-up the objects were made from (held here): objects made from one have
  // the same late types, and it is found without reading them.
  bool KindOfStartUp(QAXBaseUnknown* iStartUp, unsigned char& oKind) {
    if (!iStartUp)
      return false;
    // Asked at every change: the one found last is looked at first, without a division.
    const std::size_t count = _startUpKinds.size();
    if (_lastStartUp < count &&
        static_cast<QAXBaseUnknown*>(_startUpKinds[_lastStartUp].startUp) == iStartUp) {
      oKind = _startUpKinds[_lastStartUp].kind;
      return true;
    }
    for (std::size_t at = 0; at < count; ++at) {
      if (static_cast<QAXBaseUnknown*>(_startUpKinds[at].startUp) == iStartUp) {
        _lastStartUp = at;
        oKind = _startUpKinds[at].kind;
        return true;
      }
    }
    return false;
  }
  void KeepStartUpKind(QAXBaseUnknown* iStartUp, unsigned char iKind);

  // The chapter extension found last for a chapter handle, true when iChapter is that handle;
  // KeepExtension keeps one (null: the chapter is not one), holding the handle.
  bool ExtensionOf(QAXICatalogChapter* iChapter, QAXCatalogChapterExt*& oExtension) const {
    oExtension = _extension;
    return iChapter && iChapter == static_cast<QAXICatalogChapter*>(_extensionOf);
  }
  void KeepExtension(QAXICatalogChapter* iChapter, QAXCatalogChapterExt* iExtension) {
    _extensionOf = iChapter;
    _extension = iExtension;
  }

  // The entry of the object (by implementation), made on first use; it stays valid until the next
  // call. iId, when not 0, is the object's identifier as a feature of the document: the
  // identifiers of a build's new features follow each other, and an entry found by one spares a
  // probe into a table too large for the processor's caches.
  Entry& Of(QAXBaseUnknown* iObject, std::int64_t iId = 0) {
    // Most are among the recent ones: that look stays inline.
    QAXBaseUnknown* impl = iObject->GetImpl();
    if (!impl)
      impl = iObject;
    for (const std::uint32_t recent : _recent)
      if (recent && _entries[recent - 1].impl == impl)
        return _entries[recent - 1];
    return OfOlder(iObject, impl, iId);
  }
  // The next time of a change: every call answers a later one.
  std::uint64_t Next() { return ++_clock; }

  std::vector<Entry>& Entries() { return _entries; }

  // The changes of objects whose start-up's kind is known to answer no model events and to be
  // neither chapter nor description, in the order they came: only a redraw can be told of them,
  // so they are kept without looking for their entry (a build's values are most changes). An
  // object may be here several times and have an entry too; its last time is its change's.
  void Log(QAXBaseUnknown* iObject) {
    const std::uint64_t at = Next();
    if (_logged % kLogChunk == 0)
      AddLogChunk();
    LogChunk& chunk = _log.back();
    const std::size_t in = _logged % kLogChunk;
    if (in % kLogSegment == 0)
      chunk.bases.push_back(at);
    chunk.objects.emplace_back(iObject);
    if (const std::uint64_t offset = at - chunk.bases.back(); offset < kFar) {
      chunk.offsets.push_back(std::uint16_t(offset));
    } else {
      chunk.offsets.push_back(kFar);
      chunk.far.push_back({std::uint32_t(in), at});
    }
    ++_logged;
  }
  std::size_t LoggedCount() const { return _logged; }
  // The first logged change still kept: ReleaseLoggedBefore gives back the chunks passed.
  std::size_t FirstKeptLogged() const { return _released * kLogChunk; }
  // True when a chunk was given back.
  bool ReleaseLoggedBefore(std::size_t iAt) {
    const std::size_t released = _released;
    for (; _released < iAt / kLogChunk; ++_released)
      _log[_released] = LogChunk();
    return _released != released;
  }
  // Once the events are being sent no entry is looked for again: the tables to find them go, and
  // an entry's handles go after its change is told (they keep its description alive).
  void DropLookups() {
    std::vector<std::uint32_t>().swap(_slots);
    std::vector<std::int64_t>().swap(_ids);
    std::vector<std::uint32_t>().swap(_idEntries);
    for (std::uint32_t& recent : _recent)
      recent = 0;
  }
  void DropHandles(const Entry& iEntry) {
    if (iEntry.handles)
      _handles[iEntry.handles - 1] = Handles();
  }
  QAXBaseUnknown* LoggedObject(std::size_t iAt) const {
    return _log[iAt / kLogChunk].objects[iAt % kLogChunk];
  }
  std::uint64_t LoggedTime(std::size_t iAt) const {
    const LogChunk& chunk = _log[iAt / kLogChunk];
    const std::size_t in = iAt % kLogChunk;
    const std::uint16_t offset = chunk.offsets[in];
    if (offset != kFar)
      return chunk.bases[in / kLogSegment] + offset;
    const auto far = std::lower_bound(chunk.far.begin(), chunk.far.end(), std::uint32_t(in),
                                      [](const std::pair<std::uint32_t, std::uint64_t>& a,
                                         std::uint32_t b) { return a.first < b; });
    return far->second;
  }
  // The change of one description DeferChange took last, when its chapter was the one kept for
  // it: the same change again, with nothing else taken in between, resets that chapter's
  // keywords and gives the entry a later time, nothing more (a row sets its description's
  // attributes one after the other). Entry 0: none.
  struct LastSingle {
    QAXBaseUnknown* object = nullptr; // held by its entry
    std::int64_t id = 0;
    QAXBaseUnknown* father = nullptr; // kept alive by the holder
    QAXBaseUnknown* startUp = nullptr;
    std::uint32_t entry = 0;              // position + 1
    QAXICatalogChapter* holder = nullptr; // held by the entry's handles
  };
  LastSingle lastSingle;
  // The start-up whose objects' changes were logged last (held by the kinds kept).
  QAXBaseUnknown* loggedStartUp = nullptr;
  // The chapter that ended the last change's path, when it did; null otherwise.
  QAXBaseUnknown_var lastChapter;

private:
  void Grow();
  // Of, for an object not among the recent entries.
  Entry& OfOlder(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl, std::int64_t iId);
  // The position + 1 of the object's entry by implementation, made when iMake; 0 when none.
  std::uint32_t Find(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl, bool iMake);
  std::uint32_t Make(QAXBaseUnknown* iObject, QAXBaseUnknown* iImpl);

  struct Handles {
    QAXICatalogChapter_var chapter;
    QAXICatalogDescription_var description;
    QAXISpecObject_var feature;       // a description's, to ask for its father
    QAXICatalogChapter_var holder;    // the chapter of its father, when that is its holder
    QAXBaseUnknown* father = nullptr; // that father, kept alive by the holder
    bool fatherFirst = false;         // its chapter is its father when that is a chapter
    bool describe = false;            // the description handle is still to be asked for
  };
  static QAXICatalogDescription* Describe(Handles& ioKept);

  std::vector<Entry> _entries;
  // The log in chunks of a fixed size: a build logs a change or more per value, and a vector
  // doubling would hold twice what it needs while it grows. A time is kept as its distance from
  // the first of its segment's, those that do not fit aside.
  static constexpr std::size_t kLogChunk = 1u << 16;
  static constexpr std::size_t kLogSegment = 1u << 10;
  static constexpr std::uint16_t kFar = 0xFFFF;
  struct LogChunk {
    std::vector<QAXBaseUnknown_var> objects;
    std::vector<std::uint16_t> offsets;
    std::vector<std::uint64_t> bases;                         // a segment's first time
    std::vector<std::pair<std::uint32_t, std::uint64_t>> far; // by position in the chunk
  };
  void AddLogChunk();
  std::vector<LogChunk> _log;
  std::size_t _logged = 0;
  std::size_t _released = 0; // chunks given back
  std::vector<Handles> _handles;
  // The reference HolderOf met last for a description without father, and the chapter that is
  // its father (held: the father is kept alive by it).
  struct ReferenceChapter {
    QAXBaseUnknown_var reference;
    QAXISpecObject_var feature;
    QAXBaseUnknown* father = nullptr;
    QAXICatalogChapter_var chapter;
  };
  ReferenceChapter _referenceChapter;
  // Open addressing over _entries by implementation: position + 1, 0 for a free slot. Made when
  // an object comes without an identifier, with every entry made before; kept from then on.
  std::vector<std::uint32_t> _slots;
  // The entries by identifier, in increasing identifiers, with their positions + 1. An entry made
  // for an identifier out of order is found by _slots instead.
  std::vector<std::int64_t> _ids;
  std::vector<std::uint32_t> _idEntries;
  // The entries asked for lately, position + 1 (0: none): the changes of a row's few objects
  // (its description, its chapter, the value being set) come in turns, and a look here spares a
  // probe into tables too large for the processor's caches.
  std::uint32_t _recent[4] = {0, 0, 0, 0};
  unsigned _nextRecent = 0;
  void Remember(std::uint32_t iSlot) { _recent[_nextRecent++ & 3] = iSlot; }
  std::uint64_t _clock = 0;
  QAXICatalogChapter_var _extensionOf;
  QAXCatalogChapterExt* _extension = nullptr;

  struct LateTypesKind {
    std::vector<const char*> chain;
    unsigned char kind;
  };
  // A batch meets few late-type chains: a short list, the one found last looked at first.
  std::vector<LateTypesKind> _kinds;
  std::size_t _lastKind = 0;
  std::vector<const char*> _chain; // read by the last KindOfLateTypes
  bool _chainRead = false;
  struct StartUpKind {
    QAXBaseUnknown_var startUp;
    unsigned char kind;
  };
  std::vector<StartUpKind> _startUpKinds;
  std::size_t _lastStartUp = 0;
};
