/*
 * Converts text between UTF-8 and UTF-16, and edits, searches, formats and parses it. The UTF-16
 * units are the text; the UTF-8 form is a cache that ConvertToChar fills on demand and the number
 * parsers read. A method that changes the units must also clear the valid flag, or callers get the
 * old text. Positions and lengths count units, so a character above U+FFFF takes two. The BSTR
 * functions at the end hand out pointers that lie just past a length prefix, which is why such
 * blocks need their own release function.
 */
#include "QAXUnicodeString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QAXSysAssert.h"

namespace qax::text {

std::u16string FromUTF8(const char* s, std::size_t n) {
  std::u16string out;
  const unsigned char* p = (const unsigned char*)s;
  // Names and most texts are ASCII: that leading run is widened in one go.
  std::size_t i = 0;
  while (i < n && p[i] < 0x80)
    ++i;
  if (i == n)
    return std::u16string(p, p + n);
  // n units are enough, since no byte yields more than one unit: four bytes give at most a pair.
  out.reserve(n);
  out.assign(p, p + i);
  while (i < n) {
    unsigned c = p[i];
    if (c < 0x80) {
      out.push_back((char16_t)c);
      ++i;
      continue;
    }
    int len = 0;
    unsigned cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
      // The smallest code point that needs this length, used to refuse overlong forms: C0 80
      // decodes to 0, which is below 0x80.
      min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
      min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
      min = 0x10000;
    }
    // len is still 0 for a stray continuation byte or a lead byte from F8 up; a sequence cut off
    // by the end of the text fails here too.
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    if (!ok) {
      // Only one byte is skipped and decoding resumes at the next, so E2 82 41 gives two U+FFFD
      // and then A.
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // For U+1F600 this leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the
      // pair D83D DE00.
      cp -= 0x10000;
      out.push_back((char16_t)(0xD800 + (cp >> 10)));
      out.push_back((char16_t)(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back((char16_t)cp);
    }
    i += len;
  }
  return out;
}

bool ToUTF8(const std::u16string& u, std::string& o, bool iStrict) {
  o.clear();
  std::size_t ascii = 0;
  while (ascii < u.size() && u[ascii] < 0x80)
    ++ascii;
  o.reserve(u.size());
  // Unit by unit into the string's own room: a range of other characters would go through a
  // string made for it.
  o.resize(ascii);
  for (std::size_t i = 0; i < ascii; ++i)
    o[i] = (char)u[i];
  for (std::size_t i = ascii; i < u.size(); ++i) {
    unsigned cp = u[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 &&
        u[i + 1] <= 0xDFFF) {
      // The reverse of the split in FromUTF8: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // U+1F600. The extra increment consumes the second half of the pair.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // On this failure the output holds the part encoded so far, so it is of use only when true
      // is returned.
      if (iStrict)
        return false;
      cp = 0xFFFD;
    }
    if (cp < 0x80)
      o.push_back((char)cp);
    else if (cp < 0x800) {
      o.push_back((char)(0xC0 | (cp >> 6)));
      o.push_back((char)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      o.push_back((char)(0xE0 | (cp >> 12)));
      o.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
      o.push_back((char)(0x80 | (cp & 0x3F)));
    } else {
      o.push_back((char)(0xF0 | (cp >> 18)));
      o.push_back((char)(0x80 | ((cp >> 12) & 0x3F)));
      o.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
      o.push_back((char)(0x80 | (cp & 0x3F)));
    }
  }
  return true;
}

} // namespace qax::text

QAXUnicodeString::QAXUnicodeString() = default;
QAXUnicodeString::QAXUnicodeString(const char* s) {
  BuildFromChar(s);
}
QAXUnicodeString::QAXUnicodeString(const std::u16string& u) : _units(u) {}
QAXUnicodeString::QAXUnicodeString(std::u16string&& u) noexcept : _units(std::move(u)) {}
// Only the units are copied; the new string builds its own UTF-8 when first asked.
QAXUnicodeString::QAXUnicodeString(const QAXUnicodeString& o) : _units(o._units) {}
QAXUnicodeString::QAXUnicodeString(QAXUnicodeString&& o) noexcept : _units(std::move(o._units)) {
  // The source may still hold its old UTF-8, which no longer matches its units once they have
  // moved.
  o._utf8Valid = false;
}
QAXUnicodeString& QAXUnicodeString::operator=(const QAXUnicodeString& o) {
  if (this != &o) {
    _units = o._units;
    _utf8Valid = false;
  }
  return *this;
}
QAXUnicodeString& QAXUnicodeString::operator=(QAXUnicodeString&& o) noexcept {
  if (this != &o) {
    _units = std::move(o._units);
    _utf8Valid = false;
    o._utf8Valid = false;
  }
  return *this;
}
QAXUnicodeString& QAXUnicodeString::operator=(const char* s) {
  BuildFromChar(s);
  return *this;
}
QAXUnicodeString::~QAXUnicodeString() = default;

void QAXUnicodeString::BuildFromChar(const char* s) {
  _units = s ? qax::text::FromUTF8(s, std::strlen(s)) : std::u16string();
  _utf8Valid = false;
}

const char* QAXUnicodeString::ConvertToChar() const {
  if (!_utf8Valid) {
    qax::text::ToUTF8(_units, _utf8);
    _utf8Valid = true;
  }
  return _utf8.c_str();
}

std::string QAXUnicodeString::ToUTF8() const {
  return std::string(ConvertToChar());
}

// No terminating zero is written, hence the zeroed buffer asked of the caller. Either argument may
// be null, for instance to learn only the length.
void QAXUnicodeString::ConvertToUTF8(char* ioBuf, int* oLength) const {
  const char* s = ConvertToChar();
  std::size_t n = std::strlen(s);
  if (ioBuf)
    std::memcpy(ioBuf, s, n);
  if (oLength)
    *oLength = (int)n;
}

HRESULT QAXUnicodeString::BuildFromBSTR(const BSTR b) {
  if (!b)
    return E_FAIL;
  // The length comes from the prefix and not from a search for zero, so embedded zeros are kept.
  std::u16string u((const char16_t*)b, QAXSysStringLen(b));
  // The encoded text is thrown away; the strict conversion serves to detect unpaired surrogates.
  // As the units are assigned only afterwards, a failure leaves the old text in place.
  std::string check;
  if (!qax::text::ToUTF8(u, check, true))
    return E_FAIL;
  _units = std::move(u);
  _utf8Valid = false;
  return S_OK;
}

// On success the caller owns the result and releases it with QAXSysFreeString. An unpaired
// surrogate fails before the output is touched.
HRESULT QAXUnicodeString::ConvertToBSTR(BSTR* o) const {
  if (!o)
    return E_INVALIDARG;
  std::string check;
  if (!qax::text::ToUTF8(_units, check, true))
    return E_FAIL;
  *o = QAXSysAllocStringLen((const QAXUnicodeChar*)_units.data(), (unsigned)_units.size());
  return *o ? S_OK : E_FAIL;
}

QAXUnicodeChar QAXUnicodeString::operator[](int i) const {
  if (i < 0 || i >= (int)_units.size())
    QAXFatalError("AssertionFailed:index in range", __FILE__, __LINE__);
  return _units[i];
}

// In both ranges a capital lies 32 below its small letter, as U+00C0 and U+00E0 do. U+00D7 is the
// multiplication sign and has no small form.
static char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z')
    return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return c + 32;
  return c;
}

int QAXUnicodeString::Compare(const QAXUnicodeString& o) const {
  if (_units == o._units)
    return 2;
  // Folding maps one unit to one unit, so texts of different lengths can't be equal ignoring case.
  if (_units.size() != o._units.size())
    return 0;
  for (std::size_t i = 0; i < _units.size(); ++i)
    if (FoldCase(_units[i]) != FoldCase(o._units[i]))
      return 0;
  return 1;
}

QAXUnicodeString QAXUnicodeString::operator+(const QAXUnicodeString& o) const {
  return QAXUnicodeString(_units + o._units);
}
QAXUnicodeString& QAXUnicodeString::operator+=(const QAXUnicodeString& o) {
  _units += o._units;
  _utf8Valid = false;
  return *this;
}

int QAXUnicodeString::SearchSubString(const QAXUnicodeString& sub, int iFrom, Direction d) const {
  if (d == Forward) {
    if (iFrom < 0)
      iFrom = 0;
    if (iFrom > (int)_units.size())
      return -1;
    std::size_t p = _units.find(sub._units, iFrom);
    return p == std::u16string::npos ? -1 : (int)p;
  }
  // A start of 0, the default, or one at or past the end means the whole text. Otherwise a match
  // may begin at iFrom or before it: "ab" in "abcab" is found at 0 from 2, but at 3 from 0.
  std::size_t from =
      (iFrom <= 0 || iFrom >= (int)_units.size()) ? std::u16string::npos : (std::size_t)iFrom;
  std::size_t p = _units.rfind(sub._units, from);
  return p == std::u16string::npos ? -1 : (int)p;
}

QAXUnicodeString QAXUnicodeString::SubString(int iStart, int iLength) const {
  int n = (int)_units.size();
  // A negative start moves to 0 without shortening the length: (-2, 3) gives the first three
  // units.
  if (iStart < 0)
    iStart = 0;
  if (iStart >= n || iLength <= 0)
    return QAXUnicodeString();
  // Comparing with the remainder avoids the sum iStart + iLength, which could overflow for a
  // length such as INT_MAX.
  if (iLength > n - iStart)
    iLength = n - iStart;
  return QAXUnicodeString(_units.substr(iStart, iLength));
}

int QAXUnicodeString::ReplaceAll(const QAXUnicodeString& iOld, const QAXUnicodeString& iNew) {
  // An empty text is found at every position and would not move pos forward, so the loop below
  // would not end.
  if (iOld._units.empty())
    return 0;
  std::u16string out;
  int count = 0;
  std::size_t pos = 0;
  for (;;) {
    std::size_t p = _units.find(iOld._units, pos);
    if (p == std::u16string::npos)
      break;
    out.append(_units, pos, p - pos);
    out += iNew._units;
    // The search goes on behind the match in the original text, so inserted text is not searched
    // again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
    pos = p + iOld._units.size();
    ++count;
  }
  if (count) {
    out.append(_units, pos, std::u16string::npos);
    _units = std::move(out);
    _utf8Valid = false;
  }
  return count;
}

void QAXUnicodeString::ReplaceSubString(int iStart, int iLength, const QAXUnicodeString& iNew) {
  int n = (int)_units.size();
  if (iStart < 0)
    iStart = 0;
  if (iStart > n)
    iStart = n;
  if (iLength < 0)
    iLength = 0;
  if (iLength > n - iStart)
    iLength = n - iStart;
  // After the clipping, a length of 0 inserts and a start at the end appends.
  _units.replace(iStart, iLength, iNew._units);
  _utf8Valid = false;
}

void QAXUnicodeString::Strip(StripMode m, QAXUnicodeChar c) {
  if (m == All) {
    std::u16string out;
    for (char16_t u : _units)
      if (u != c)
        out.push_back(u);
    _units = std::move(out);
  } else {
    if (m == Head || m == Both) {
      // npos means that no unit differs from c, so the whole text goes; the tail search below
      // treats it the same way.
      std::size_t p = _units.find_first_not_of((char16_t)c);
      _units.erase(0, p == std::u16string::npos ? _units.size() : p);
    }
    if (m == Tail || m == Both) {
      std::size_t p = _units.find_last_not_of((char16_t)c);
      _units.erase(p == std::u16string::npos ? 0 : p + 1);
    }
  }
  _utf8Valid = false;
}

namespace {

// Checks a printf format with exactly one numeric conversion; returns the conversion letter or 0.
char CheckFormat(const char* f, std::string& oSpec, std::string& oPrefix, std::string& oSuffix) {
  if (!f)
    return 0;
  char conv = 0;
  std::string text(f);
  std::size_t i = 0;
  int found = 0;
  while (i < text.size()) {
    if (text[i] != '%') {
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      i += 2;
      continue;
    }
    // What follows is read as flags, width, precision, one optional l and the letter. A * or a %s
    // fails the letter test, so snprintf is not made to look for an argument FormatOne doesn't
    // pass.
    std::size_t start = i++;
    while (i < text.size() && std::strchr("-+ #0", text[i]))
      ++i;
    while (i < text.size() && std::isdigit((unsigned char)text[i]))
      ++i;
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && std::isdigit((unsigned char)text[i]))
        ++i;
    }
    if (i < text.size() && text[i] == 'l')
      ++i;
    if (i >= text.size() || !std::strchr("diuxXfeEgG", text[i]))
      return 0;
    conv = text[i];
    ++i;
    if (++found > 1)
      return 0;
    // "%%%5.2lf mm" splits into "%%", "%5.2lf" and " mm". The loop then goes on through the
    // suffix, where a second conversion makes the format invalid.
    oPrefix = text.substr(0, start);
    oSpec = text.substr(start, i - start);
    oSuffix = text.substr(i);
  }
  return found == 1 ? conv : 0;
}

// Prefix and suffix do not pass through snprintf, so each doubled percent sign is reduced to one
// here.
std::string Unpercent(const std::string& s) {
  std::string o;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%')
      ++i;
    o.push_back(s[i]);
  }
  return o;
}

std::string FormatOne(const std::string& spec, char conv, long lv, double dv, bool isDouble) {
  // Strip an 'l' length so we can pass the argument type we choose.
  std::string s;
  for (char c : spec)
    if (c != 'l')
      s.push_back(c);
  bool wantsDouble = std::strchr("feEgG", conv) != nullptr;
  std::vector<char> buf(64);
  for (;;) {
    int n;
    if (wantsDouble) {
      // The letter decides the argument type, not the caller's number: the long 3 under %f prints
      // 3.000000, and the double 2.7 under %d prints 2.
      double v = isDouble ? dv : (double)lv;
      n = std::snprintf(buf.data(), buf.size(), s.c_str(), v);
    } else {
      long v = isDouble ? (long)dv : lv;
      // The argument is a long, so the l goes back in before the letter: %5d becomes %5ld.
      std::string ls(s, 0, s.size() - 1);
      ls.push_back('l');
      ls.push_back(s.back());
      n = std::snprintf(buf.data(), buf.size(), ls.c_str(), v);
    }
    if (n < 0)
      return std::string();
    // n leaves out the terminating zero, so a result of 64 characters does not fit in 64 bytes.
    // The next pass has n + 1 bytes and succeeds.
    if ((std::size_t)n < buf.size())
      return std::string(buf.data(), n);
    buf.resize(n + 1);
  }
}

QAXUnicodeString Build(const char* f, long lv, double dv, bool isDouble) {
  std::string spec, prefix, suffix;
  char conv = CheckFormat(f, spec, prefix, suffix);
  if (!conv) {
    QAXSysCheckFailure("ExpressionCheck:BuildFromNum format with one numeric conversion", __FILE__,
                       __LINE__);
    return QAXUnicodeString();
  }
  // snprintf is locale-dependent only through LC_NUMERIC, which this process never sets.
  std::string out = Unpercent(prefix) + FormatOne(spec, conv, lv, dv, isDouble) + Unpercent(suffix);
  return QAXUnicodeString(out.c_str());
}

} // namespace

QAXUnicodeString QAXUnicodeString::BuildFromNum(long v, const char* f) {
  return Build(f, v, 0, false);
}
QAXUnicodeString QAXUnicodeString::BuildFromNum(double v, const char* f) {
  return Build(f, 0, v, true);
}

int QAXUnicodeString::ConvertToNum(long* o) const {
  const char* s = ConvertToChar();
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v')
    ++s;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an ERANGE left from earlier
  // would look like a failure.
  errno = 0;
  long v = std::strtol(s, &end, 10);
  if (end == s || errno == ERANGE)
    return 0;
  if (o)
    *o = v;
  return 1;
}

int QAXUnicodeString::ConvertToNum(int* o) const {
  long v;
  if (!ConvertToNum(&v))
    return 0;
  // Where long is wider than int, 3000000000 is read as a long but refused here, and the caller's
  // variable stays as it was.
  if (v < INT_MIN || v > INT_MAX)
    return 0;
  if (o)
    *o = (int)v;
  return 1;
}

int QAXUnicodeString::ConvertToNum(double* o, const char*) const {
  const char* s = ConvertToChar();
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v')
    ++s;
  // Only decimal forms: strtod also takes hex, "inf" and "nan", which scanf("%le") reads too,
  // but a leading number in a value text is always decimal here.
  const char* p = s;
  if (*p == '+' || *p == '-')
    ++p;
  if (!std::isdigit((unsigned char)*p) && !(*p == '.' && std::isdigit((unsigned char)p[1])))
    return 0;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s, &end);
  if (end == s)
    return 0;
  // ERANGE can also report underflow; that tiny or zero result is accepted, and only an overflow
  // to infinity is refused.
  if (errno == ERANGE && (v == HUGE_VAL || v == -HUGE_VAL))
    return 0;
  if (o)
    *o = v;
  return 1;
}

// Hashes the same units that operator== compares, so equal strings get equal keys, as std::hash
// requires. Case counts, and the unsigned product wraps modulo 2^32.
unsigned int QAXUnicodeString::ComputeHashKey() const {
  unsigned int h = 2166136261u;
  for (char16_t c : _units) {
    h ^= (unsigned)c;
    h *= 16777619u;
  }
  return h;
}

// BSTR: a 32-bit length prefix in bytes, then UTF-16 units and a terminating zero.
BSTR QAXSysAllocStringLen(const QAXUnicodeChar* t, unsigned int n) {
  // With two-byte units, a text of 3 takes 12 bytes: 4 for the prefix, which holds 6, then 6 of
  // text and 2 for the zero.
  char* mem = (char*)std::malloc(sizeof(uint32_t) + (n + 1) * sizeof(QAXUnicodeChar));
  if (!mem)
    return nullptr;
  *(uint32_t*)mem = n * sizeof(QAXUnicodeChar);
  BSTR b = (BSTR)(mem + sizeof(uint32_t));
  // With a null text the n units are left unset, for the caller to fill.
  if (t && n)
    std::memcpy(b, t, n * sizeof(QAXUnicodeChar));
  b[n] = 0;
  return b;
}

// A null text gives an empty BSTR that must still be freed, not a null one.
BSTR QAXSysAllocString(const QAXUnicodeChar* t) {
  unsigned n = 0;
  if (t)
    while (t[n])
      ++n;
  return QAXSysAllocStringLen(t, n);
}

void QAXSysFreeString(BSTR b) {
  // free needs the address malloc returned, which lies before b by the size of the prefix.
  if (b)
    std::free((char*)b - sizeof(uint32_t));
}

unsigned int QAXSysStringLen(BSTR b) {
  if (!b)
    return 0;
  return *(uint32_t*)((char*)b - sizeof(uint32_t)) / sizeof(QAXUnicodeChar);
}
