// Internal to the store: the byte coding of the packed parts of a document file. Integers are
// little-endian base-128 varints (signed ones zigzag-coded first), reals their eight bytes,
// octets a length and the bytes. Texts that repeat (attribute names, the names that instances
// share before their number) go through a dictionary that both sides build in step: a text met
// for the first time is written whole and entered, later ones by index.
//
// The checksum is a 64-bit hash over pieces of bytes, each chained on the one before: any single
// changed bit, or a piece of another length, gives another sum.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QAXSameBytes.h"

namespace qax::store {

// Equal bytes, compared inline: the texts a reader compares are mostly short.
[[gnu::always_inline]] inline bool EqualBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    // Words of eight bytes, the last two (overlapping) compared together.
    uint64_t x0, x1, y0, y1;
    size_t i = 0;
    for (; i + 16 < n; i += 8) {
      std::memcpy(&x0, a + i, 8);
      std::memcpy(&y0, b + i, 8);
      if (x0 != y0)
        return false;
    }
    std::memcpy(&x0, a + i, 8);
    std::memcpy(&y0, b + i, 8);
    std::memcpy(&x1, a + n - 8, 8);
    std::memcpy(&y1, b + n - 8, 8);
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
  }
  if (n >= 4) {
    uint32_t x0, x1, y0, y1;
    std::memcpy(&x0, a, 4);
    std::memcpy(&y0, b, 4);
    std::memcpy(&x1, a + n - 4, 4);
    std::memcpy(&y1, b + n - 4, 4);
    return ((x0 ^ y0) | (x1 ^ y1)) == 0;
  }
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i])
      return false;
  return true;
}

class Encoder {
public:
  // A number takes at most this many bytes.
  static constexpr size_t kMostNumber = 10;

  void Unsigned(uint64_t iValue) { Took(PutUnsigned(Room(kMostNumber), iValue)); }
  void Signed(int64_t iValue) { Unsigned(Zigzag(iValue)); }
  void Real(double iValue);
  void Bytes(const void* iData, size_t iSize);
  void Bytes(std::string_view iText) { Bytes(iText.data(), iText.size()); }
  // A text through the dictionary. A word met lately is taken here, without a call.
  void Word(std::string_view iText) {
    if (const Recent* recent = Lately(iText))
      Unsigned(recent->index + 1);
    else
      LongWord(iText);
  }

  // Writes of a bounded size go through a pointer the writer keeps in a register: a byte stored
  // through the buffer's own end would have it stored and loaded again around every byte.
  // Room answers where to write at least iBytes more; Took takes what was written up to there.
  unsigned char* Room(size_t iBytes) {
    if (_out.size() - _used < iBytes)
      Grow(iBytes);
    return _out.data() + _used;
  }
  // The same for a writer at p: p itself while the room after it is enough.
  unsigned char* Room(unsigned char* p, size_t iBytes) {
    if (size_t(_out.data() + _out.size() - p) >= iBytes)
      return p;
    Took(p);
    return Room(iBytes);
  }
  void Took(const unsigned char* iEnd) { _used = size_t(iEnd - _out.data()); }
  static unsigned char* PutUnsigned(unsigned char* p, uint64_t iValue) {
    while (iValue >= 0x80) {
      *p++ = (unsigned char)(iValue | 0x80);
      iValue >>= 7;
    }
    *p++ = (unsigned char)iValue;
    return p;
  }
  static unsigned char* PutSigned(unsigned char* p, int64_t iValue) {
    return PutUnsigned(p, Zigzag(iValue));
  }
  // Word at p; answers where to go on, with room for iRoom more.
  unsigned char* PutWord(unsigned char* p, std::string_view iText, size_t iRoom) {
    if (const Recent* recent = Lately(iText))
      return PutUnsigned(p, recent->index + 1);
    Took(p);
    LongWord(iText);
    return Room(iRoom);
  }

  std::vector<unsigned char>& Buffer() {
    _out.resize(_used);
    return _out;
  }
  size_t Size() const { return _used; }
  void Clear() { _used = 0; }

private:
  static size_t RecentSlot(std::string_view iText) {
    if (iText.empty())
      return 0;
    return (iText.size() * 31 + (unsigned char)iText.back() + (unsigned char)iText.front() * 7) %
           kRecentSets;
  }
  static uint64_t Zigzag(int64_t iValue) {
    return (uint64_t(iValue) << 1) ^ uint64_t(iValue >> 63);
  }
  void Grow(size_t iBytes);
  void LongWord(std::string_view iText);
  // The bytes written are the first _used; the rest is room.
  std::vector<unsigned char> _out;
  size_t _used = 0;
  std::deque<std::string> _texts;
  std::unordered_map<std::string_view, uint64_t> _words;
  // Words met lately, found without hashing: a document repeats a few of them. Two words share
  // a set, the last one met first: two words often met together seldom push each other out.
  struct Recent {
    std::string_view text; // in _texts
    uint64_t index = 0;
  };
  static bool Is(const Recent& iRecent, std::string_view iText) {
    return iRecent.text.size() == iText.size() && iRecent.text.data() &&
           qax::SameBytes(iRecent.text.data(), iText.data(), iText.size());
  }
  static constexpr size_t kRecentSets = 64;
  Recent _recent[kRecentSets][2];
  // The word's entry when it was met lately, now first of its set.
  Recent* Lately(std::string_view iText) {
    Recent* recent = _recent[RecentSlot(iText)];
    if (Is(recent[0], iText))
      return &recent[0];
    if (Is(recent[1], iText)) {
      std::swap(recent[0], recent[1]);
      return &recent[0];
    }
    return nullptr;
  }
};

// oText made iText. A reused image mostly holds it already: then nothing is written.
[[gnu::always_inline]] inline void SetText(std::string& oText, const char* iData, size_t iSize) {
  if (oText.size() != iSize || !EqualBytes(oText.data(), iData, iSize))
    oText.assign(iData, iSize);
}
inline void SetText(std::string& oText, const std::string& iText) {
  SetText(oText, iText.data(), iText.size());
}

// The texts a Decoder has met, in their order: what its word indices name.
class Dictionary {
public:
  const std::string* Words() const { return _words.data(); }
  size_t Size() const { return _words.size(); }
  unsigned Near() const { return _near; }
  const std::string& Enter(std::string_view iText) {
    _words.emplace_back(iText);
    _near = unsigned(std::min<size_t>(_words.size(), 0x7F));
    return _words.back();
  }

private:
  std::vector<std::string> _words;
  unsigned _near = 0; // words whose index is one byte
};

// Reads what an Encoder wrote. Every read checks the bytes left; a malformed input throws
// Failure (Corrupted) naming what was being read.
//
// A decoder is its position and a dictionary it shares: cheap to copy, so a reader of many
// values copies it to a local, whose position then stays in a register (nothing else can reach
// it) instead of being stored and loaded again around every store through a text. The calls
// out of line take the position and answer the next one for that reason.
class Decoder {
public:
  explicit Decoder(Dictionary& ioWords) : _dict(&ioWords) {}
  void Reset(const unsigned char* iData, size_t iSize) {
    _p = iData;
    _end = iData + iSize;
  }
  bool AtEnd() const { return _p == _end; }
  size_t Left() const { return size_t(_end - _p); }
  // Goes on from where a copy of this decoder got to.
  void Follow(const Decoder& iCopy) { _p = iCopy._p; }

  // Most numbers of a document fit in one byte: those are taken here, without a call. The reads
  // are always inline: a call given the decoder would keep its position out of registers.
  [[gnu::always_inline]] uint64_t Unsigned(const char* iWhat) {
    const unsigned char* p = _p;
    if (p != _end) {
      const unsigned char b = *p;
      if (b < 0x80) {
        _p = p + 1;
        return b;
      }
      // Two bytes (identifiers, time stamps and positions that grow) are taken here too, and
      // three (references to features made long before, numbers of names).
      if (_end - p >= 3) {
        const unsigned char c = p[1];
        if (c < 0x80) {
          _p = p + 2;
          return uint64_t(b & 0x7F) | uint64_t(c) << 7;
        }
        const unsigned char d = p[2];
        if (d < 0x80) {
          _p = p + 3;
          return uint64_t(b & 0x7F) | uint64_t(c & 0x7F) << 7 | uint64_t(d) << 14;
        }
      }
    }
    const Read<uint64_t> r = LongUnsigned(p, _end, iWhat);
    _p = r.p;
    return r.value;
  }
  [[gnu::always_inline]] int64_t Signed(const char* iWhat) {
    const uint64_t u = Unsigned(iWhat);
    return int64_t(u >> 1) ^ -int64_t(u & 1);
  }
  [[gnu::always_inline]] double Real(const char* iWhat) {
    if (_end - _p < 8)
      Short(iWhat);
    uint64_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&bits, _p, 8);
    } else {
      for (int i = 0; i < 8; ++i)
        bits |= uint64_t(_p[i]) << (8 * i);
    }
    _p += 8;
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  [[gnu::always_inline]] void Bytes(std::string& oText, const char* iWhat) {
    const std::string_view t = Take(iWhat);
    SetText(oText, t.data(), t.size());
  }
  [[gnu::always_inline]] void Bytes(std::vector<unsigned char>& oOctets, const char* iWhat) {
    const std::string_view t = Take(iWhat);
    oOctets.assign(reinterpret_cast<const unsigned char*>(t.data()),
                   reinterpret_cast<const unsigned char*>(t.data()) + t.size());
  }
  // Answers the text's place in the dictionary (1 on), 0 when it is not entered. A word met
  // before, at one of the first places, is taken here.
  [[gnu::always_inline]] uint32_t Word(std::string& oText, const char* iWhat) {
    const unsigned b = _p != _end ? *_p : 0u;
    if (b - 1u < _dict->Near()) {
      ++_p;
      SetText(oText, _dict->Words()[b - 1]);
      return b;
    }
    return Long(LongWord(*_dict, _p, _end, oText, iWhat));
  }
  // The same, where oText held the word of place iHeld (0 none) and was at most emptied since
  // (taken): the same word again writes nothing, not even a comparison.
  [[gnu::always_inline]] uint32_t Word(std::string& oText, uint32_t iHeld, const char* iWhat) {
    const unsigned b = _p != _end ? *_p : 0u;
    if (b - 1u < _dict->Near()) {
      ++_p;
      const std::string& word = _dict->Words()[b - 1];
      if (b != iHeld || oText.size() != word.size())
        SetText(oText, word);
      return b;
    }
    return Long(LongWord(*_dict, _p, _end, oText, iWhat));
  }
  // The same, the text left where it is: valid until the next word is entered.
  [[gnu::always_inline]] uint32_t Word(std::string_view& oText, const char* iWhat) {
    const unsigned b = _p != _end ? *_p : 0u;
    if (b - 1u < _dict->Near()) {
      ++_p;
      oText = _dict->Words()[b - 1];
      return b;
    }
    return Long(LongWord(*_dict, _p, _end, oText, iWhat));
  }

private:
  template <class T> struct Read {
    T value;
    const unsigned char* p; // after what was read
  };
  [[gnu::always_inline]] uint32_t Long(Read<uint32_t> iRead) {
    _p = iRead.p;
    return iRead.value;
  }
  [[gnu::always_inline]] std::string_view Take(const char* iWhat) {
    const uint64_t n = Unsigned(iWhat);
    if (n > uint64_t(_end - _p))
      Beyond(iWhat);
    const std::string_view out(reinterpret_cast<const char*>(_p), size_t(n));
    _p += n;
    return out;
  }
  static Read<uint64_t> LongUnsigned(const unsigned char* p, const unsigned char* end,
                                     const char* iWhat);
  [[noreturn]] static void Short(const char* iWhat);
  [[noreturn]] static void Beyond(const char* iWhat);
  static Read<uint32_t> LongWord(Dictionary& ioWords, const unsigned char* p,
                                 const unsigned char* end, std::string& oText, const char* iWhat);
  static Read<uint32_t> LongWord(Dictionary& ioWords, const unsigned char* p,
                                 const unsigned char* end, std::string_view& oText,
                                 const char* iWhat);
  const unsigned char* _p = nullptr;
  const unsigned char* _end = nullptr;
  Dictionary* _dict;
};

// Texts the dictionary keeps at most (beyond, texts are written whole each time).
inline constexpr size_t kMaxWords = 65536;

uint64_t Hash(const void* iData, size_t iSize, uint64_t iSeed);

class Checksum {
public:
  void Add(const void* iData, size_t iSize) { _sum = Hash(iData, iSize, _sum); }
  void Add(const std::vector<unsigned char>& iBytes) { Add(iBytes.data(), iBytes.size()); }
  uint64_t Value() const { return _sum; }

private:
  uint64_t _sum = 0x4B4C5659;
};

} // namespace qax::store
