/*
 * Packs numbers, reals, octets and repeated texts into bytes, reads them back, and hashes byte
 * ranges. The short, frequent cases stay inline in the header; buffer growth, long numbers, new
 * words and errors come here. Encoder and Decoder number words by first appearance, so texts must
 * be decoded in the order they were written for an index to name the same one. Malformed input
 * ends in Bad, which throws a Corrupted failure.
 */
#include "QAXSpecStoreCodec.h"

#include <algorithm>
#include <cstring>

#include "QAXSpecStoreFailure.h"

namespace qax::store {

// At least doubling keeps repeated appends cheap. The resize may move the buffer, so pointers
// taken from Room earlier no longer hold.
void Encoder::Grow(size_t iBytes) {
  _out.resize(std::max(_used + iBytes, 2 * _out.size()));
}

void Encoder::Real(double iValue) {
  uint64_t bits;
  std::memcpy(&bits, &iValue, 8);
  unsigned char* p = Room(8);
  // Shifting fixes the byte order whatever the machine's own.
  for (int i = 0; i < 8; ++i)
    p[i] = (unsigned char)(bits >> (8 * i));
  Took(p + 8);
}

void Encoder::Bytes(const void* iData, size_t iSize) {
  unsigned char* p = PutUnsigned(Room(kMostNumber + iSize), iSize);
  if (iSize)
    std::memcpy(p, iData, iSize);
  Took(p + iSize);
}

// Written as index + 1, because 0 announces a new text: the first text goes out as 0 and its
// bytes, and as 1 from then on.
void Encoder::LongWord(std::string_view iText) {
  Recent* recent = _recent[RecentSlot(iText)];
  auto it = _words.find(iText);
  if (it != _words.end()) {
    recent[1] = recent[0];
    // The view points into _texts, a deque, whose strings stay put as more are appended.
    recent[0] = {it->first, it->second};
    Unsigned(it->second + 1);
    return;
  }
  Unsigned(0);
  Bytes(iText);
  // The decoder stops entering at the same limit; otherwise the two numberings would drift apart.
  if (_words.size() < kMaxWords) {
    _texts.emplace_back(iText);
    _words.emplace(_texts.back(), _words.size());
  }
}

namespace {
[[noreturn]] void Bad(const char* iWhat, const char* iProblem) {
  throw Failure{QAXSpecStoreResult::Corrupted,
                std::string("packed features: ") + iProblem + " in " + iWhat};
}
} // namespace

Decoder::Read<uint64_t> Decoder::LongUnsigned(const unsigned char* p, const unsigned char* end,
                                              const char* iWhat) {
  uint64_t v = 0;
  // Ten bytes hold any number: with as many left, the end needs no check per byte.
  if (end - p >= 10) {
    for (int shift = 0; shift < 63; shift += 7) {
      const unsigned char b = *p++;
      v |= uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80))
        return {v, p};
    }
    // Nine bytes gave 63 bits, so the tenth may add only bit 63: 0 or 1.
    const unsigned char b = *p++;
    if (b > 1)
      Bad(iWhat, "a number too large");
    return {v | uint64_t(b) << 63, p};
  }
  // Near the end each byte is checked first: AC 02 as the last two bytes gives 0x2C | 2 << 7 =
  // 300, while AC alone fails.
  for (int shift = 0; shift < 64; shift += 7) {
    if (p == end)
      Bad(iWhat, "the bytes end");
    const unsigned char b = *p++;
    if (shift == 63 && b > 1)
      Bad(iWhat, "a number too large");
    v |= uint64_t(b & 0x7F) << shift;
    if (!(b & 0x80))
      return {v, p};
  }
  Bad(iWhat, "a number too long");
}

void Decoder::Short(const char* iWhat) {
  Bad(iWhat, "the bytes end");
}

void Decoder::Beyond(const char* iWhat) {
  Bad(iWhat, "a length beyond the bytes");
}

Decoder::Read<uint32_t> Decoder::LongWord(Dictionary& ioWords, const unsigned char* p,
                                          const unsigned char* end, std::string_view& oText,
                                          const char* iWhat) {
  Decoder in(ioWords);
  in._p = p;
  in._end = end;
  const uint64_t index = in.Unsigned(iWhat);
  if (index == 0) {
    oText = in.Take(iWhat);
    // With the dictionary full, the view stays on the input bytes and place 0 says the text was
    // not entered.
    if (ioWords.Size() >= kMaxWords)
      return {0, in._p};
    oText = ioWords.Enter(oText);
    return {uint32_t(ioWords.Size()), in._p};
  }
  if (index > ioWords.Size())
    Bad(iWhat, "an unknown word");
  oText = ioWords.Words()[size_t(index - 1)];
  return {uint32_t(index), in._p};
}

// The text copied out of the word the view answers.
Decoder::Read<uint32_t> Decoder::LongWord(Dictionary& ioWords, const unsigned char* p,
                                          const unsigned char* end, std::string& oText,
                                          const char* iWhat) {
  std::string_view text;
  const Read<uint32_t> read = LongWord(ioWords, p, end, text, iWhat);
  SetText(oText, text.data(), text.size());
  return read;
}

namespace {
uint64_t Rotl(uint64_t v, int r) {
  return (v << r) | (v >> (64 - r));
}
constexpr uint64_t kK1 = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kK2 = 0xC2B2AE3D27D4EB4Full;
} // namespace

// Every step is a bijection of the state for a given word and one-to-one in the word for a given
// state, so two inputs that differ in one word never meet again.
uint64_t Hash(const void* iData, size_t iSize, uint64_t iSeed) {
  const auto* p = static_cast<const unsigned char*>(iData);
  uint64_t h = iSeed ^ (uint64_t(iSize) * kK2);
  size_t n = iSize;
  // Four words a turn: the same steps, fewer of the loop's own.
  for (; n >= 32; n -= 32, p += 32) {
    uint64_t w[4];
    std::memcpy(w, p, 32);
    h = Rotl((h ^ w[0]) * kK1, 31) * kK2;
    h = Rotl((h ^ w[1]) * kK1, 31) * kK2;
    h = Rotl((h ^ w[2]) * kK1, 31) * kK2;
    h = Rotl((h ^ w[3]) * kK1, 31) * kK2;
  }
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = Rotl((h ^ w) * kK1, 31) * kK2;
  }
  if (n) {
    // The one to seven bytes left fill the low 56 bits and their count the top byte: 01 02 becomes
    // 0x0200000000000201.
    uint64_t w = uint64_t(n) << 56;
    for (size_t i = 0; i < n; ++i)
      w |= uint64_t(p[i]) << (8 * i);
    h = Rotl((h ^ w) * kK1, 31) * kK2;
  }
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

} // namespace qax::store
