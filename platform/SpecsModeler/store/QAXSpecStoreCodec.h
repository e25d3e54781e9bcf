// Internal to the store: the byte coding of the packed parts of a document file. Integers are
// little-endian base-128 varints (signed ones zigzag-coded first), reals their eight bytes,
// octets a length and the bytes. Texts that repeat (attribute names, the names that instances
// share before their number) go through a dictionary that both sides build in step: a text met
// for the first time is written whole and entered, later ones by index.
//
// The checksum is a 64-bit hash over pieces of bytes, each chained on the one before: any single
// changed bit, or a piece of another length, gives another sum.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qax::store {

class Encoder {
public:
  void Unsigned(uint64_t iValue) {
    if (iValue < 0x80)
      _out.push_back((unsigned char)iValue);
    else
      LongUnsigned(iValue);
  }
  void Signed(int64_t iValue) { Unsigned((uint64_t(iValue) << 1) ^ uint64_t(iValue >> 63)); }
  void Real(double iValue);
  void Bytes(const void* iData, size_t iSize);
  void Bytes(std::string_view iText) { Bytes(iText.data(), iText.size()); }
  // A text through the dictionary. A word met lately is taken here, without a call.
  void Word(std::string_view iText) {
    Recent* recent = _recent[RecentSlot(iText)];
    if (Is(recent[0], iText)) {
      Unsigned(recent[0].index + 1);
    } else if (Is(recent[1], iText)) {
      std::swap(recent[0], recent[1]);
      Unsigned(recent[0].index + 1);
    } else {
      LongWord(iText);
    }
  }

  std::vector<unsigned char>& Buffer() { return _out; }
  size_t Size() const { return _out.size(); }
  void Clear() { _out.clear(); }

private:
  // Words are mostly short: from 8 to 16 bytes two loads compare them, without a call.
  static bool SameBytes(const char* a, const char* b, size_t n) {
    if (n < 8 || n > 16)
      return std::char_traits<char>::compare(a, b, n) == 0;
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + n - 8, 8);
    std::memcpy(&b1, b + n - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  static size_t RecentSlot(std::string_view iText) {
    if (iText.empty())
      return 0;
    return (iText.size() * 31 + (unsigned char)iText.back() + (unsigned char)iText.front() * 7) %
           kRecentSets;
  }
  void LongUnsigned(uint64_t iValue);
  void LongWord(std::string_view iText);
  std::vector<unsigned char> _out;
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
           SameBytes(iRecent.text.data(), iText.data(), iText.size());
  }
  static constexpr size_t kRecentSets = 64;
  Recent _recent[kRecentSets][2];
};

// Reads what an Encoder wrote. Every read checks the bytes left; a malformed input throws
// Failure (Corrupted) naming what was being read.
class Decoder {
public:
  void Reset(const unsigned char* iData, size_t iSize) {
    _p = iData;
    _end = iData + iSize;
  }
  bool AtEnd() const { return _p == _end; }
  size_t Left() const { return size_t(_end - _p); }

  // Most numbers of a document fit in one byte: those are taken here, without a call.
  uint64_t Unsigned(const char* iWhat) {
    if (_p != _end && *_p < 0x80)
      return *_p++;
    return LongUnsigned(iWhat);
  }
  int64_t Signed(const char* iWhat) {
    const uint64_t u = Unsigned(iWhat);
    return int64_t(u >> 1) ^ -int64_t(u & 1);
  }
  double Real(const char* iWhat);
  void Bytes(std::string& oText, const char* iWhat);
  void Bytes(std::vector<unsigned char>& oOctets, const char* iWhat);
  // Answers the text's place in the dictionary (1 on), 0 when it is not entered. A word met
  // before, at one of the first places, is taken here.
  uint32_t Word(std::string& oText, const char* iWhat) {
    if (_p != _end && *_p != 0 && *_p < 0x80 && *_p <= _words.size()) {
      const std::string& word = _words[size_t(*_p - 1)];
      oText.assign(word.data(), word.size());
      return *_p++;
    }
    return LongWord(oText, iWhat);
  }

private:
  uint64_t LongUnsigned(const char* iWhat);
  uint32_t LongWord(std::string& oText, const char* iWhat);
  std::string_view Take(const char* iWhat);
  const unsigned char* _p = nullptr;
  const unsigned char* _end = nullptr;
  std::vector<std::string> _words;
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
