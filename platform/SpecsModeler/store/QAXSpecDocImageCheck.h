// The soundness rules of a document image, checked before it is saved and after it is loaded:
// identifiers positive and unique; every feature's container and start-up present; every
// reference, father and feature value naming a feature of the image; no cycle along references,
// fathers or super start-ups; attribute definitions of valid kinds, unique per owner; values at
// positions >= -1, unique per attribute and position, no NaN.
//
// The checker takes a document as it streams by: the header (an image whose features it
// ignores), then each feature. What a feature names further on is settled at End. After the
// first broken rule it ignores the rest and keeps that finding. What it keeps of each feature
// until End is a few bytes: its identifier, reference, father and the features its values name,
// as differences, packed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QAXSpecDocImage.h"

class QAXSpecDocImageChecker {
public:
  enum Rule {
    Sound,
    MissingFeature, // a reference, father or feature value naming no feature of the image
    Unsound,        // any other rule
  };
  struct Finding {
    Rule rule = Sound;
    std::string text; // the first broken rule, naming the row ("feature 12: ..."); "" when sound
    explicit operator bool() const { return rule != Sound; }
  };

  void Header(const QAXSpecDocImage& iHeader);
  // Room for about that many features (a hint: a reader passes the count its file states).
  // Said before the first feature, the features are placed as they come (see _placing).
  void Expect(size_t iFeatures);
  void Feature(const QAXSpecDocImage::Feature& iFeature);
  // The finding once every feature went by.
  const Finding& End();
  const Finding& Current() const { return _finding; }

private:
  // One feature as kept: its identifier, then what it names.
  struct Kept {
    int64_t id = 0, reference = 0, father = 0;
    size_t values = 0; // the features named by values, read with NextValue
  };
  class Reader;
  void Fail(Rule iRule, std::string iText);
  void DenseEnd(int64_t iLow, int64_t iHigh);
  void SparseEnd();
  void Keep(const QAXSpecDocImage::Feature& iFeature);
  std::string CheckValues(const QAXSpecDocImage::Feature& iFeature);
  bool Place(const QAXSpecDocImage::Feature& iFeature); // false: not placed, nor counted
  uint32_t PlaceOf(int64_t iId) const {                 // position + 1 of one placed, 0 none
    const uint64_t d = uint64_t(iId) - uint64_t(_base);
    return iId >= _base && d < _placeOf.Size() ? _placeOf[size_t(d)] : 0;
  }
  std::vector<int64_t> PlacedIds() const;
  void StopPlacing();
  void FreePlaced();
  void PlacedEnd();
  template <class IdAt>
  void Cycles(const uint32_t* iReferenceAt, const uint32_t* iFatherAt, bool iReferencesBack,
              bool iFathersBack, IdAt&& iIdAt);

  // A table in pages of its own: room asked for and not written costs nothing, new room reads
  // as zeros, and all of it goes back to the system when freed (a table this large freed into
  // the heap stays resident after the load).
  class PagesBase {
  protected:
    static void* Map(size_t iBytes);
    static void Unmap(void* iData, size_t iBytes);
  };
  template <class T> class Pages : PagesBase {
  public:
    Pages() = default;
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { Free(); }
    void Reserve(size_t iCount) {
      if (iCount > _room)
        Grow(iCount);
    }
    void Push(const T& iValue) {
      if (_size == _room)
        Grow(std::max<size_t>(2 * _room, 1024));
      _data[_size++] = iValue;
    }
    // Grows with zeros, at least to iCount (on a table never cut).
    void GrowTo(size_t iCount) {
      if (iCount > _room)
        Grow(std::max(2 * _room, iCount));
      _size = std::max(_size, iCount);
    }
    void Truncate(size_t iCount) { _size = iCount; } // what is cut is never read again
    size_t Size() const { return _size; }
    T* Data() { return _data; }
    const T* Data() const { return _data; }
    T& operator[](size_t i) { return _data[i]; }
    const T& operator[](size_t i) const { return _data[i]; }
    void Free() {
      if (_data)
        Unmap(_data, _room * sizeof(T));
      _data = nullptr;
      _size = _room = 0;
    }

  private:
    void Grow(size_t iCount) {
      T* data = static_cast<T*>(Map(iCount * sizeof(T)));
      const size_t size = _size;
      std::copy(_data, _data + size, data);
      Free();
      _data = data;
      _size = size;
      _room = iCount;
    }
    T* _data = nullptr;
    size_t _size = 0, _room = 0;
  };

  Finding _finding;
  std::unordered_set<int64_t> _containers;
  std::unordered_set<std::string> _startUps; // catalog '\n' name
  std::string _key, _lastCatalog, _lastStartUp;
  bool _lastKnown = false;
  uint32_t _lastPlace = 0; // of the last start-up found, 0 unknown
  // Bytes written in place (room asked for and not written costs no memory).
  class Bytes {
  public:
    void Reserve(size_t iBytes) {
      if (iBytes > _room)
        Grow(iBytes);
    }
    // Room for iBytes more at the end; Commit then says where the written ones end.
    unsigned char* Room(size_t iBytes) {
      if (_room - _size < iBytes)
        Grow(std::max(2 * _room, _size + iBytes));
      return _data.get() + _size;
    }
    void Commit(const unsigned char* iEnd) { _size = size_t(iEnd - _data.get()); }
    size_t Size() const { return _size; }
    const unsigned char* begin() const { return _data.get(); }
    const unsigned char* end() const { return _data.get() + _size; }
    void Free() { *this = Bytes(); }

  private:
    void Grow(size_t iBytes);
    std::unique_ptr<unsigned char[]> _data;
    size_t _size = 0, _room = 0;
  };
  // Per feature: the identifier's difference to the previous one, a flag word (reference,
  // father), the reference's and father's differences to the identifier, the number of feature
  // values and their targets' differences; varints, zigzag-coded where signed.
  Bytes _kept;
  size_t _count = 0;
  int64_t _lastId = 0, _low = 0, _high = 0;
  std::vector<int64_t> _named; // the feature's values' targets, while it is checked
  std::vector<std::pair<std::string_view, int>> _valueKeys;
  size_t _expected = 0;
  // For a reader, while identifiers come close above the first one, each feature is placed by
  // identifier as it comes and what it names is looked up at once: End's work is then mostly
  // done, and nothing is kept. When one does not fit, what was placed is written as Keep writes,
  // and Keep goes on. (A document being saved is checked the kept way: its tables would be alive
  // beside the writer's.)
  bool _placing = false;
  int64_t _base = 0;
  Pages<uint32_t> _placeOf;                // by identifier - _base: position + 1, 0 none
  Pages<uint32_t> _referenceAt, _fatherAt; // by position; UINT32_MAX none, or not there yet
  bool _referencesBack = true, _fathersBack = true;
  int64_t _twice = 0;                               // the first identifier met again, 0 none
  std::vector<std::pair<uint32_t, int64_t>> _again; // (position, identifier) of those met again
  // What was named before it came, in arrival order.
  struct Pending {
    uint32_t atKind; // the naming feature's position << 2 | 0 reference, 1 father, 2 value
    uint32_t to;     // the identifier named - _base
    size_t At() const { return atKind >> 2; }
    uint32_t Kind() const { return atKind & 3; }
  };
  Pages<Pending> _pending;
};

// "" when the image is sound, else the first broken rule.
std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage);
