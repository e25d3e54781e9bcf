#include "QAXSpecDocImageCheck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "QAXSameBytes.h"

namespace {

using Image = QAXSpecDocImage;
using Edges = std::vector<std::pair<int64_t, int64_t>>;

std::string CheckAttrDef(const QAXSpecAttrDef& iDef) {
  if (iDef.name.empty())
    return "an attribute without a name";
  const std::string what = "attribute \"" + iDef.name + "\": ";
  if (!QAXSpecAttrKindIsValid(iDef.kind))
    return what + "unknown kind " + std::to_string(iDef.kind);
  if (iDef.kind == QAXSpecKindList) {
    if (!QAXSpecAttrKindIsElement(iDef.elementKind))
      return what + "unknown element kind " + std::to_string(iDef.elementKind);
  } else if (iDef.elementKind != QAXSpecKindNone) {
    return what + "an element kind on a kind that is not a list";
  }
  if (iDef.quality != QAXSpecQualityComponent && iDef.quality != QAXSpecQualityReference)
    return what + "unknown quality " + std::to_string(iDef.quality);
  switch (iDef.defaultValue.index()) {
  case 0:
    break;
  case 1:
    if (iDef.kind != QAXSpecKindInteger && iDef.kind != QAXSpecKindBoolean)
      return what + "an integer default on another kind";
    if (iDef.kind == QAXSpecKindBoolean && std::get<int64_t>(iDef.defaultValue) != 0 &&
        std::get<int64_t>(iDef.defaultValue) != 1)
      return what + "a boolean default other than 0 or 1";
    break;
  case 2:
    if (iDef.kind != QAXSpecKindReal)
      return what + "a real default on another kind";
    if (std::isnan(std::get<double>(iDef.defaultValue)))
      return what + "a default that is NaN";
    break;
  case 3:
    if (iDef.kind != QAXSpecKindString)
      return what + "a text default on another kind";
    break;
  }
  return {};
}

std::string CheckAttrDefs(const std::vector<QAXSpecAttrDef>& iDefs) {
  for (size_t i = 0; i < iDefs.size(); ++i) {
    if (std::string e = CheckAttrDef(iDefs[i]); !e.empty())
      return e;
    for (size_t j = 0; j < i; ++j)
      if (iDefs[j].name == iDefs[i].name)
        return "attribute \"" + iDefs[i].name + "\" defined twice";
  }
  return {};
}

// The edge whose source is iId, or null; iEdges sorted by source.
const std::pair<int64_t, int64_t>* EdgeFrom(const Edges& iEdges, int64_t iId) {
  auto it = std::lower_bound(iEdges.begin(), iEdges.end(), iId,
                             [](const auto& e, int64_t id) { return e.first < id; });
  return it != iEdges.end() && it->first == iId ? &*it : nullptr;
}

// Follows the edges (at most one from each node, sorted by source); a node on a cycle, or 0.
int64_t FindCycle(const Edges& iEdges) {
  std::vector<char> state(iEdges.size(), 0); // 0 new, 1 on the current walk, 2 done
  std::vector<size_t> walk;
  for (size_t start = 0; start < iEdges.size(); ++start) {
    size_t i = start;
    walk.clear();
    while (state[i] == 0) {
      state[i] = 1;
      walk.push_back(i);
      const auto* next = EdgeFrom(iEdges, iEdges[i].second);
      if (!next)
        break;
      i = size_t(next - iEdges.data());
      if (state[i] == 1)
        return iEdges[i].first;
    }
    for (size_t w : walk)
      state[w] = 2;
  }
  return 0;
}

std::string FeatureText(int64_t iId) {
  return "feature " + std::to_string(iId) + ": ";
}

std::string CheckStartUps(const Image& iImage) {
  std::unordered_map<std::string, size_t> byKey; // catalog + '\n' + name
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    if (s.name.empty())
      return "a start-up without a name";
    if (!byKey.emplace(s.catalog + '\n' + s.name, i).second)
      return "start-up \"" + s.name + "\" of catalog \"" + s.catalog + "\" defined twice";
    if (std::string e = CheckAttrDefs(s.attrs); !e.empty())
      return "start-up \"" + s.name + "\": " + e;
  }
  Edges superOf;
  for (size_t i = 0; i < iImage.startUps.size(); ++i) {
    const QAXSpecStartUpDef& s = iImage.startUps[i];
    if (s.superName.empty())
      continue;
    auto it = byKey.find(s.catalog + '\n' + s.superName);
    if (it == byKey.end())
      return "start-up \"" + s.name + "\": no super start-up \"" + s.superName + "\"";
    superOf.emplace_back(int64_t(i) + 1, int64_t(it->second) + 1);
  }
  if (int64_t c = FindCycle(superOf))
    return "start-up \"" + iImage.startUps[size_t(c - 1)].name + "\" is its own super start-up";
  return {};
}

} // namespace

void QAXSpecDocImageChecker::Fail(Rule iRule, std::string iText) {
  if (_finding)
    return;
  _finding.rule = iRule;
  _finding.text = std::move(iText);
}

void QAXSpecDocImageChecker::Header(const QAXSpecDocImage& iImage) {
  std::unordered_set<std::string_view> keys;
  for (const Image::Property& p : iImage.properties) {
    if (!keys.insert(p.key).second)
      return Fail(Unsound, "property \"" + p.key + "\" set twice");
    if (const double* r = std::get_if<double>(&p.value); r && std::isnan(*r))
      return Fail(Unsound, "property \"" + p.key + "\" is NaN");
  }
  for (const Image::Container& c : iImage.containers) {
    if (c.id <= 0)
      return Fail(Unsound, "container " + std::to_string(c.id) + ": not a positive identifier");
    if (!_containers.insert(c.id).second)
      return Fail(Unsound, "container " + std::to_string(c.id) + ": identifier used twice");
  }
  if (std::string e = CheckStartUps(iImage); !e.empty())
    return Fail(Unsound, e);
  for (const QAXSpecStartUpDef& s : iImage.startUps) {
    _startUps.insert(s.catalog + '\n' + s.name);
    _placed.emplace_back(s.catalog, s.name);
  }
  _placeFound.assign(_placed.size() + 1, 0);
}

namespace {
// True when the keys come in runs of one attribute each, no attribute in two runs, positions
// rising within a run: then no two keys are alike. False also when unsure (many runs).
bool RunsOfDistinctPositions(const std::vector<std::pair<std::string_view, int>>& iKeys) {
  std::vector<std::string_view> runs;
  for (size_t i = 0; i < iKeys.size(); ++i) {
    if (i == 0 || iKeys[i].first != iKeys[i - 1].first) {
      if (runs.size() >= 64 || std::find(runs.begin(), runs.end(), iKeys[i].first) != runs.end())
        return false;
      runs.push_back(iKeys[i].first);
    } else if (iKeys[i].second <= iKeys[i - 1].second) {
      return false;
    }
  }
  return true;
}
} // namespace

[[gnu::always_inline]] inline bool QAXSpecDocImageChecker::Present(int64_t iId) const {
  const uint64_t b = uint64_t(iId) - uint64_t(_low);
  return b < _span && (_present[size_t(b / 64)] >> (b % 64) & 1) != 0;
}

[[gnu::always_inline]] inline bool
QAXSpecDocImageChecker::Settles(const QAXSpecDocImage::Feature& f) const {
  if (_count != 0 && (f.id <= _high || uint64_t(f.id - _low) >= 8 * uint64_t(_count + 1) + 1024))
    return false;
  // A reference or father present already (so before it) is never missing, never on a chain
  // that comes back.
  return (!f.referenceId || Present(f.referenceId)) && (!f.fatherId || Present(f.fatherId));
}

namespace {
// Attribute names are short: compared without a call.
[[gnu::always_inline]] inline bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && qax::SameBytes(a.data(), b.data(), a.size());
}

// The texts of broken rules are made out of line: the checks stay small.
[[gnu::cold, gnu::noinline]] std::string ValueFault(int64_t iId, const QAXSpecDocImage::Value& v,
                                                    const char* iWhat) {
  if (v.attr.empty())
    return FeatureText(iId) + "a value without an attribute name";
  return FeatureText(iId) + "value \"" + v.attr + "\" at " + std::to_string(v.pos) + ": " + iWhat;
}
} // namespace

[[gnu::always_inline]] inline bool
QAXSpecDocImageChecker::CheckValue(const Image::Feature& iFeature, const Image::Value& v,
                                   bool iSettles) {
  const char* fault = nullptr;
  if (v.attr.empty()) [[unlikely]]
    fault = "";
  else if (v.pos < 0 && v.pos < -1) [[unlikely]]
    fault = "a position below -1";
  else if (v.pos < 0 && v.data.index() != 0) [[unlikely]]
    fault = "the empty-list marker holds a value";
  else if (const double* r = std::get_if<double>(&v.data); r && std::isnan(*r)) [[unlikely]]
    fault = "a real that is NaN";
  if (fault) [[unlikely]] {
    Fail(Unsound, ValueFault(iFeature.id, v, fault));
    return false;
  }
  if (const Image::FeatureRef* f = std::get_if<Image::FeatureRef>(&v.data))
    if (!iSettles || !Present(f->id)) // when it settles, all present came before it
      _named.push_back(f->id);
  return true;
}

void QAXSpecDocImageChecker::CheckValues(const Image::Feature& iFeature, bool iSettles) {
  _valueKeys.clear();
  const std::vector<Image::Value>& values = iFeature.values;
  const size_t n = values.size();
  const bool few = n <= 16; // a feature's few values: compared in place, no sorting
  const Image::Value* dup = nullptr;
  if (few) {
    // Names from the file's dictionary at the places and positions of a feature found sound
    // before are told apart already; else the names and positions of the last one found sound
    // without places.
    const std::vector<uint32_t>& words = iFeature.valueAttrWords.of;
    const bool worded = words.size() == n;
    bool known = worded && _layoutWords.size() == n &&
                 std::equal(words.begin(), words.end(), _layoutWords.begin());
    if (worded) {
      for (size_t i = 0; i < n; ++i) {
        if (!CheckValue(iFeature, values[i], iSettles))
          return;
        known = known && values[i].pos == _layoutPositions[i];
      }
    } else {
      known = _layoutTexts.size() == n;
      for (size_t i = 0; i < n; ++i) {
        const Image::Value& v = values[i];
        if (!CheckValue(iFeature, v, iSettles))
          return;
        known = known && v.pos == _layoutTexts[i].second && SameText(v.attr, _layoutTexts[i].first);
      }
    }
    if (known)
      return;
    // Of the few: position, name length and the name's ends, which mostly tell values apart;
    // in a small open table by key, the value's place + 1.
    uint64_t keys[16];
    unsigned char table[32] = {};
    for (size_t i = 0; i < n && !dup; ++i) {
      const Image::Value& v = values[i];
      const uint64_t key =
          uint64_t(uint32_t(v.pos)) << 32 | uint64_t(v.attr.size() & 0xFFFF) << 16 |
          uint64_t((unsigned char)v.attr.front()) << 8 | uint64_t((unsigned char)v.attr.back());
      keys[i] = key;
      for (size_t h = size_t((key * 0x9E3779B97F4A7C15u) >> 59);; h = (h + 1) % 32) {
        if (table[h] == 0) {
          table[h] = (unsigned char)(i + 1);
          break;
        }
        const size_t j = table[h] - 1u;
        if (keys[j] == key && values[j].attr == v.attr) {
          dup = &v;
          break;
        }
      }
    }
    if (worded && !dup && std::find(words.begin(), words.end(), 0u) == words.end()) {
      _layoutWords.assign(words.begin(), words.end());
      _layoutPositions.resize(n);
      for (size_t i = 0; i < n; ++i)
        _layoutPositions[i] = values[i].pos;
    } else if (!worded && !dup) {
      _layoutTexts.resize(n);
      for (size_t i = 0; i < n; ++i) {
        _layoutTexts[i].first.assign(values[i].attr);
        _layoutTexts[i].second = values[i].pos;
      }
    }
  } else {
    for (const Image::Value& v : values) {
      if (!CheckValue(iFeature, v, iSettles))
        return;
      _valueKeys.emplace_back(v.attr, v.pos);
    }
  }
  std::string_view dupAttr;
  int dupPos = 0;
  if (dup) {
    dupAttr = dup->attr;
    dupPos = dup->pos;
  } else if (few || RunsOfDistinctPositions(_valueKeys)) {
    // Stored list by list, element by element: no two alike without sorting.
  } else {
    std::sort(_valueKeys.begin(), _valueKeys.end());
    auto it = std::adjacent_find(_valueKeys.begin(), _valueKeys.end());
    if (it == _valueKeys.end())
      return;
    dupAttr = it->first;
    dupPos = it->second;
  }
  if (!dupAttr.empty())
    Fail(Unsound, FeatureText(iFeature.id) + "two values of \"" + std::string(dupAttr) + "\" at " +
                      std::to_string(dupPos));
}

namespace {
// A long list's room is given back: kept across features it would outlast its feature's image.
constexpr size_t kLong = 4096;
constexpr uint64_t kHasReference = 1, kHasFather = 2;

// Differences wrap around: any two identifiers have one.
uint64_t Zigzag(int64_t iFrom, int64_t iTo) {
  const int64_t d = int64_t(uint64_t(iTo) - uint64_t(iFrom));
  return (uint64_t(d) << 1) ^ uint64_t(d >> 63);
}
int64_t Unzigzag(int64_t iFrom, uint64_t iCode) {
  const int64_t d = int64_t(iCode >> 1) ^ -int64_t(iCode & 1);
  return int64_t(uint64_t(iFrom) + uint64_t(d));
}
// A varint into p; answers the byte after it.
unsigned char* Put(unsigned char* p, uint64_t iValue) {
  while (iValue >= 0x80) {
    *p++ = (unsigned char)(iValue | 0x80);
    iValue >>= 7;
  }
  *p++ = (unsigned char)iValue;
  return p;
}
// The varint at p; p steps past it.
uint64_t Get(const unsigned char*& p) {
  if (*p < 0x80)
    return *p++;
  uint64_t v = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char b = *p++;
    v |= uint64_t(b & 0x7F) << shift;
    if (!(b & 0x80))
      return v;
  }
}
} // namespace

// Reads back what Keep wrote, feature by feature.
class QAXSpecDocImageChecker::Reader {
public:
  explicit Reader(const std::vector<Block>& iKept)
      : _block(iKept.data()), _blocks(iKept.data() + iKept.size()) {}
  // The next feature; oNamed (when given) gets the features its values name.
  bool Next(Kept& oFeature, std::vector<int64_t>* oNamed) {
    if (!More())
      return false;
    oFeature.id = Unzigzag(_last, Get());
    _last = oFeature.id;
    const uint64_t flags = Get();
    oFeature.reference = flags & kHasReference ? Unzigzag(oFeature.id, Get()) : 0;
    oFeature.father = flags & kHasFather ? Unzigzag(oFeature.id, Get()) : 0;
    oFeature.values = size_t(Get());
    if (oNamed)
      oNamed->clear();
    for (size_t i = 0; i < oFeature.values; ++i) {
      const int64_t named = Unzigzag(oFeature.id, Get());
      if (oNamed)
        oNamed->push_back(named);
    }
    return true;
  }

private:
  // Steps over used-up blocks; false at the end. A feature never spans two blocks.
  bool More() {
    while (_p == _end) {
      if (_block == _blocks)
        return false;
      _p = _block->bytes.get();
      _end = _p + _block->size;
      ++_block;
    }
    return true;
  }
  uint64_t Get() { return ::Get(_p); }
  const Block* _block;
  const Block* _blocks;
  const unsigned char* _p = nullptr;
  const unsigned char* _end = nullptr;
  int64_t _last = 0;
};

void QAXSpecDocImageChecker::Expect(size_t iFeatures) {
  // About eight bytes a feature.
  _kept.reserve(std::min<size_t>(iFeatures, size_t(1) << 28) / 8192 + 1);
}

unsigned char* QAXSpecDocImageChecker::Room(size_t iBytes) {
  if (_kept.empty() || _kept.back().room - _kept.back().size < iBytes) {
    // Small documents take small blocks, large ones 64 KiB; a long feature one of its own size.
    const size_t room = std::max(std::clamp<size_t>(_keptBytes, 4096, 65536), iBytes);
    _kept.push_back({std::unique_ptr<unsigned char[]>(new unsigned char[room]), 0, room});
  }
  return _kept.back().bytes.get() + _kept.back().size;
}

void QAXSpecDocImageChecker::Keep(const QAXSpecDocImage::Feature& f) {
  // A feature is written whole into one block: at most a varint of ten bytes per number.
  unsigned char* const begin = Room(10 * (4 + _named.size()));
  unsigned char* p = begin;
  p = Put(p, Zigzag(_lastId, f.id));
  _lastId = f.id;
  p = Put(p, (f.referenceId ? kHasReference : 0) | (f.fatherId ? kHasFather : 0));
  if (f.referenceId)
    p = Put(p, Zigzag(f.id, f.referenceId));
  if (f.fatherId)
    p = Put(p, Zigzag(f.id, f.fatherId));
  p = Put(p, _named.size());
  for (int64_t named : _named)
    p = Put(p, Zigzag(f.id, named));
  _kept.back().size += size_t(p - begin);
  _keptBytes += size_t(p - begin);
  Place(f.id);
}

namespace {
// Pending targets are written in runs of consecutive identifiers (a list of the features that
// follow, mostly): the run's length - 1, then its first target's difference to the feature.
// Calls iEach(target) in the values' order until it answers false; q steps past them.
template <class Each>
bool ForTargets(const unsigned char*& q, int64_t iId, size_t iCount, Each iEach) {
  while (iCount > 0) {
    const size_t length = size_t(Get(q)) + 1;
    const uint64_t first = uint64_t(Unzigzag(iId, Get(q)));
    for (size_t k = 0; k < length; ++k)
      if (!iEach(int64_t(first + k)))
        return false;
    iCount -= length;
  }
  return true;
}
} // namespace

unsigned char* QAXSpecDocImageChecker::PendRoom(size_t iBytes) {
  if (_pendingRoom - _pendingSize < iBytes) {
    const size_t room = std::max(2 * _pendingRoom, _pendingSize + iBytes);
    auto grown = std::make_unique_for_overwrite<unsigned char[]>(room);
    std::copy_n(_pending.get(), _pendingSize, grown.get());
    _pending = std::move(grown);
    _pendingRoom = room;
  }
  return _pending.get() + _pendingSize;
}

void QAXSpecDocImageChecker::CloseOpen() {
  if (_openLength == 0)
    return;
  const size_t length = std::exchange(_openLength, 0);
  // Present now stays present: nothing left to settle at the end.
  if (RunPresent(_openFirst, length))
    return;
  unsigned char* const begin = PendRoom(10 * 4);
  unsigned char* p = Put(begin, Zigzag(_lastPending, _openId));
  _lastPending = _openId;
  p = Put(p, length);
  p = Put(p, length - 1);
  p = Put(p, Zigzag(_openId, _openFirst));
  _pendingSize += size_t(p - begin);
}

void QAXSpecDocImageChecker::Pend(int64_t iId) {
  // Values naming features not yet present: feature by feature, the targets in runs.
  const size_t n = _named.size();
  size_t firstRun = 1;
  while (firstRun < n && uint64_t(_named[firstRun]) == uint64_t(_named[firstRun - 1]) + 1)
    ++firstRun;
  CloseOpen();
  if (firstRun == n) {
    _openId = iId;
    _openFirst = _named[0];
    _openLength = n;
    return;
  }
  // A varint takes at most ten bytes.
  unsigned char* const begin = PendRoom(10 * (2 + 2 * n));
  unsigned char* p = Put(begin, Zigzag(_lastPending, iId));
  _lastPending = iId;
  p = Put(p, n);
  for (size_t i = 0; i < n;) {
    size_t j = i == 0 ? firstRun : i + 1;
    while (j < n && uint64_t(_named[j]) == uint64_t(_named[j - 1]) + 1)
      ++j;
    p = Put(p, j - i - 1);
    p = Put(p, Zigzag(iId, _named[i]));
    i = j;
  }
  _pendingSize += size_t(p - begin);
}

void QAXSpecDocImageChecker::DropPending() {
  _pending.reset();
  _pendingSize = _pendingRoom = 0;
  _openLength = 0;
}

void QAXSpecDocImageChecker::Unsettle() {
  // What End must look at of the settled features is their identifiers, in the order they came
  // (rising), and their pending values.
  CloseOpen();
  _settled = false;
  const unsigned char* q = _pending.get();
  const unsigned char* const end = q + _pendingSize;
  int64_t pendingId = 0;
  size_t pendingCount = 0;
  auto nextPending = [&] {
    if (q == end)
      return;
    pendingId = Unzigzag(pendingId, Get(q));
    pendingCount = size_t(Get(q));
  };
  nextPending();
  for (size_t w = 0; w < _present.size(); ++w)
    for (uint64_t bits = _present[w]; bits; bits &= bits - 1) {
      const int64_t id = _low + int64_t(64 * w + size_t(std::countr_zero(bits)));
      const size_t named = pendingId == id ? pendingCount : 0;
      unsigned char* const begin = Room(10 * (3 + named));
      unsigned char* p = Put(begin, Zigzag(_lastId, id));
      _lastId = id;
      p = Put(p, 0);
      p = Put(p, named);
      if (named) {
        ForTargets(q, id, named, [&](int64_t iTo) {
          p = Put(p, Zigzag(id, iTo));
          return true;
        });
        nextPending();
      }
      _kept.back().size += size_t(p - begin);
      _keptBytes += size_t(p - begin);
    }
  DropPending();
}

bool QAXSpecDocImageChecker::RunPresent(int64_t iFirst, size_t iLength) const {
  uint64_t bit = uint64_t(iFirst) - uint64_t(_low);
  if (bit >= _span || iLength > _span - bit)
    return false;
  // Word by word.
  while (iLength > 0) {
    const size_t shift = size_t(bit % 64);
    const size_t take = std::min<size_t>(iLength, 64 - shift);
    const uint64_t mask = (take == 64 ? ~uint64_t(0) : (uint64_t(1) << take) - 1) << shift;
    if ((_present[size_t(bit / 64)] & mask) != mask)
      return false;
    bit += take;
    iLength -= take;
  }
  return true;
}

void QAXSpecDocImageChecker::SettledEnd() {
  CloseOpen();
  const unsigned char* q = _pending.get();
  const unsigned char* const end = q + _pendingSize;
  for (int64_t id = 0; q != end;) {
    id = Unzigzag(id, Get(q));
    for (size_t n = size_t(Get(q)); n > 0;) {
      const size_t length = size_t(Get(q)) + 1;
      const int64_t first = Unzigzag(id, Get(q));
      n -= length;
      if (length == 1 ? Present(first) : RunPresent(first, length))
        continue;
      // The first one missing, in the values' order.
      for (size_t k = 0; k < length; ++k)
        if (const int64_t to = int64_t(uint64_t(first) + k); !Present(to))
          return Fail(MissingFeature,
                      FeatureText(id) + "a value naming no feature " + std::to_string(to));
    }
  }
}

void QAXSpecDocImageChecker::Place(int64_t iId) {
  _rising = _rising && (_count == 0 || iId > _high);
  _low = _count == 0 ? iId : std::min(_low, iId);
  _high = _count == 0 ? iId : std::max(_high, iId);
  ++_count;
  // Rising identifiers close together: their presence bits are set as they come.
  const uint64_t b = uint64_t(iId - _low);
  if (!_rising || b >= 8 * uint64_t(_count) + 1024) {
    if (_bitsKept)
      std::vector<uint64_t>().swap(_present);
    _bitsKept = false;
  } else {
    if (b / 64 >= _present.size())
      _present.resize(size_t(b / 64) + 1, 0);
    _present[size_t(b / 64)] |= uint64_t(1) << (b % 64);
  }
}

[[gnu::always_inline]] inline void QAXSpecDocImageChecker::SetPresent(int64_t iId) {
  // Rising and close together (Settles): its bit is set, the bounds follow.
  _high = iId;
  ++_count;
  const uint64_t b = uint64_t(iId - _low);
  _span = b + 1;
  if (b / 64 >= _present.size()) [[unlikely]]
    _present.resize(size_t(b / 64) + 1, 0);
  _present[size_t(b / 64)] |= uint64_t(1) << (b % 64);
}

[[gnu::always_inline]] inline bool
QAXSpecDocImageChecker::SettledFeature(const QAXSpecDocImage::Feature& f) {
  // What the general path would find the same, but for the values: the container and the
  // start-up found before, the identifier above the last (so positive).
  const uint32_t place = f.startUpPlace.index;
  const size_t n = f.values.size();
  if (!_settled || _count == 0 || f.containerId != _lastContainer || f.containerId == 0 ||
      place == 0 || !f.addedAttrs.empty() || n > kLong)
    return false;
  if (place != _lastPlace && !(place < _placeFound.size() && _placeFound[place]))
    return false;
  if (!Settles(f))
    return false;
  _lastPlace = place;
  _named.clear();
  if (n > 1) {
    CheckValues(f, true);
    if (_finding)
      return true;
  } else if (n == 1 && !CheckValue(f, f.values[0], true)) {
    return true;
  }
  if (!_named.empty())
    Pend(f.id);
  SetPresent(f.id);
  return true;
}

void QAXSpecDocImageChecker::Feature(const QAXSpecDocImage::Feature& f) {
  if (_finding)
    return;
  if (!SettledFeature(f))
    GeneralFeature(f);
}

[[gnu::noinline]] void QAXSpecDocImageChecker::GeneralFeature(const QAXSpecDocImage::Feature& f) {
  if (f.id <= 0)
    return Fail(Unsound, FeatureText(f.id) + "not a positive identifier");
  if (f.containerId == 0 || f.containerId != _lastContainer) {
    if (!_containers.count(f.containerId))
      return Fail(Unsound, FeatureText(f.id) + "no container " + std::to_string(f.containerId));
    _lastContainer = f.containerId;
  }
  // Features of one start-up tend to come together: the last one found is asked first, by its
  // place in the file's start-ups when it came from one.
  // A place once found to hold the feature's start-up is taken as found after.
  const uint32_t place = f.startUpPlace.index;
  const bool inPlaces = place < _placeFound.size(); // place 0 (unknown) is never found
  if ((place != _lastPlace || place == 0) && !(inPlaces && _placeFound[place])) {
    // Else by the start-up at that place, or as the last one found.
    if (place != 0 && inPlaces && f.startUp == _placed[place - 1].second &&
        f.startUpCatalog == _placed[place - 1].first) {
      _placeFound[place] = 1;
    } else if (!_lastKnown || f.startUp != _lastStartUp || f.startUpCatalog != _lastCatalog) {
      _key.assign(f.startUpCatalog).append(1, '\n').append(f.startUp);
      if (!_startUps.count(_key))
        return Fail(Unsound, FeatureText(f.id) + "no start-up \"" + f.startUp + "\"");
      _lastCatalog = f.startUpCatalog;
      _lastStartUp = f.startUp;
      _lastKnown = true;
    }
  }
  _lastPlace = place;
  if (!f.addedAttrs.empty())
    if (std::string e = CheckAttrDefs(f.addedAttrs); !e.empty())
      return Fail(Unsound, FeatureText(f.id) + e);
  const bool settles = _settled && Settles(f);
  _named.clear();
  if (f.values.size() > 1) {
    CheckValues(f, settles);
    if (_finding)
      return;
  } else if (!f.values.empty() && !CheckValue(f, f.values[0], settles)) {
    return;
  }
  if (settles) {
    if (!_named.empty())
      Pend(f.id);
    if (_count == 0)
      _low = f.id;
    SetPresent(f.id);
  } else {
    if (_settled)
      Unsettle();
    Keep(f);
  }
  if (f.values.size() > kLong) {
    std::vector<std::pair<std::string_view, int>>().swap(_valueKeys);
    std::vector<int64_t>().swap(_named);
  }
}

const QAXSpecDocImageChecker::Finding& QAXSpecDocImageChecker::End() {
  if (_finding)
    return _finding;
  if (_settled) {
    SettledEnd();
    std::vector<uint64_t>().swap(_present);
    DropPending();
    return _finding;
  }
  if (_count && uint64_t(_high) - uint64_t(_low) < 8 * uint64_t(_count) + 1024)
    DenseEnd(_low, _high);
  else
    SparseEnd();
  std::vector<Block>().swap(_kept);
  std::vector<uint64_t>().swap(_present);
  _keptBytes = 0;
  return _finding;
}

// Identifiers close together, as the feature modeler gives them: a bit per identifier for
// presence; positions by identifier and each relation's table only when a chain may close.
void QAXSpecDocImageChecker::DenseEnd(int64_t iLow, int64_t iHigh) {
  const size_t span = size_t(iHigh - iLow) + 1;
  std::vector<uint64_t> present = std::move(_present);
  Kept k;
  if (!_bitsKept) {
    present.assign((span + 63) / 64, 0);
    Reader r(_kept);
    while (r.Next(k, nullptr)) {
      const size_t b = size_t(k.id - iLow);
      uint64_t& word = present[b / 64];
      const uint64_t bit = uint64_t(1) << (b % 64);
      if (word & bit)
        return Fail(Unsound, FeatureText(k.id) + "identifier used twice");
      word |= bit;
    }
  }
  auto exists = [&](int64_t iId) {
    if (iId < iLow || iId > iHigh)
      return false;
    const size_t b = size_t(iId - iLow);
    return (present[b / 64] >> (b % 64) & 1) != 0;
  };
  // Position + 1 in arrival order by identifier, 0: none; built only when identifiers do not
  // come in rising order (else the order of identifiers is the order of arrival).
  std::vector<uint32_t> at;
  auto makePositions = [&] {
    if (!at.empty())
      return;
    at.assign(span, 0);
    Reader r(_kept);
    for (uint32_t i = 0; r.Next(k, nullptr);)
      at[size_t(k.id - iLow)] = ++i;
  };
  if (!_rising)
    makePositions();
  // Whether iTo (present) came before iFrom, the feature at position i.
  auto before = [&](int64_t iTo, int64_t iFrom, size_t i) {
    return _rising ? iTo < iFrom : size_t(at[size_t(iTo - iLow)]) - 1 < i;
  };
  std::string noReference, noFather, noValue;
  // A chain can only come back through a feature naming one that came after it (or itself).
  bool referencesBack = true, fathersBack = true;
  {
    Reader r(_kept);
    std::vector<int64_t> named;
    for (size_t i = 0; r.Next(k, &named); ++i) {
      if (k.reference) {
        if (exists(k.reference))
          referencesBack = referencesBack && before(k.reference, k.id, i);
        else if (noReference.empty())
          noReference = FeatureText(k.id) + "no reference feature " + std::to_string(k.reference);
      }
      if (k.father) {
        if (exists(k.father))
          fathersBack = fathersBack && before(k.father, k.id, i);
        else if (noFather.empty())
          noFather = FeatureText(k.id) + "no father feature " + std::to_string(k.father);
      }
      for (int64_t to : named)
        if (noValue.empty() && !exists(to))
          noValue = FeatureText(k.id) + "a value naming no feature " + std::to_string(to);
    }
  }
  for (std::string* missing : {&noReference, &noFather, &noValue})
    if (!missing->empty())
      return Fail(MissingFeature, std::move(*missing));
  if (referencesBack && fathersBack)
    return;
  std::vector<uint64_t>().swap(present);
  makePositions();
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> parent; // one relation at a time: each feature's target by position
  auto fill = [&](bool iFathers) {
    parent.assign(_count, kNone);
    Reader r(_kept);
    for (size_t i = 0; r.Next(k, nullptr); ++i)
      if (const int64_t to = iFathers ? k.father : k.reference)
        parent[i] = at[size_t(to - iLow)] - 1;
  };
  auto cycle = [&]() -> int64_t {
    std::vector<char> state(_count, 0); // 0 new, 1 on the current walk, 2 done
    std::vector<size_t> walk;
    for (size_t start = 0; start < _count; ++start) {
      size_t i = start;
      walk.clear();
      while (state[i] == 0) {
        state[i] = 1;
        walk.push_back(i);
        if (parent[i] == kNone)
          break;
        i = parent[i];
        if (state[i] == 1) {
          Reader r(_kept);
          for (size_t n = 0; n <= i; ++n)
            r.Next(k, nullptr);
          return k.id;
        }
      }
      for (size_t w : walk)
        state[w] = 2;
    }
    return 0;
  };
  if (!referencesBack) {
    fill(false);
    if (int64_t c = cycle())
      return Fail(Unsound, FeatureText(c) + "its reference chain comes back to it");
  }
  if (!fathersBack) {
    fill(true);
    if (int64_t c = cycle())
      return Fail(Unsound, FeatureText(c) + "its father chain comes back to it");
  }
}

void QAXSpecDocImageChecker::SparseEnd() {
  std::vector<int64_t> ids;
  Edges references, fathers, featureValues; // (feature, named)
  {
    Reader r(_kept);
    Kept k;
    std::vector<int64_t> named;
    while (r.Next(k, &named)) {
      ids.push_back(k.id);
      if (k.reference)
        references.emplace_back(k.id, k.reference);
      if (k.father)
        fathers.emplace_back(k.id, k.father);
      for (int64_t to : named)
        featureValues.emplace_back(k.id, to);
    }
  }
  std::sort(ids.begin(), ids.end());
  if (auto dup = std::adjacent_find(ids.begin(), ids.end()); dup != ids.end()) {
    return Fail(Unsound, FeatureText(*dup) + "identifier used twice");
  }
  auto exists = [&](int64_t iId) { return std::binary_search(ids.begin(), ids.end(), iId); };
  for (const auto& [from, to] : references)
    if (!exists(to))
      Fail(MissingFeature, FeatureText(from) + "no reference feature " + std::to_string(to));
  for (const auto& [from, to] : fathers)
    if (!exists(to))
      Fail(MissingFeature, FeatureText(from) + "no father feature " + std::to_string(to));
  for (const auto& [from, to] : featureValues)
    if (!exists(to))
      Fail(MissingFeature, FeatureText(from) + "a value naming no feature " + std::to_string(to));
  if (_finding)
    return;
  std::sort(references.begin(), references.end());
  std::sort(fathers.begin(), fathers.end());
  if (int64_t c = FindCycle(references))
    Fail(Unsound, FeatureText(c) + "its reference chain comes back to it");
  else if (int64_t c2 = FindCycle(fathers))
    Fail(Unsound, FeatureText(c2) + "its father chain comes back to it");
}

std::string QAXSpecCheckDocImage(const QAXSpecDocImage& iImage) {
  QAXSpecDocImageChecker checker;
  checker.Header(iImage);
  for (const QAXSpecDocImage::Feature& f : iImage.features)
    checker.Feature(f);
  return checker.End().text;
}
