/*
 * Turns features into a compact byte stream and back, and lays out the header's bytes for the
 * checksum. FeaturePacker and FeatureUnpacker are two halves of one format: each field is written
 * and read in the same order under the same flags, and both carry the previous feature's
 * identifier, container and creation time, so features must be unpacked from the first one in the
 * order they were packed. Start-ups are written as their index in the header, which both sides
 * must list alike. The unpacker keeps recent images in slots and rewrites just what differs.
 * HeaderBytes and the two checksum functions define what a stored document is verified against.
 */
#include "QAXSpecStorePacking.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "QAXSpecStoreFailure.h"

namespace qax::store {

namespace {

using Image = QAXSpecDocImage;

// Zero with the type of the flags, so that both branches of the conditionals in Pack are uint64_t.
constexpr uint64_t kNoFlag = 0;
// One bit for each part of a packed feature that may be left out; a clear bit makes the reader
// take the usual value instead. The bits are stored, so their numbers cannot change. kKnownFlags
// is their sum (1 + 2 + ... + 256 = 511), and Unpack refuses a bit outside it, so a new flag needs
// the next bit and a larger mask.
enum Flag : uint64_t {
  kOtherContainer = 1,
  kReference = 2,
  kFather = 4,
  kNumberedName = 8,
  kAlias = 16,
  kLateType = 32,
  kModified = 64,
  kCounter = 128,
  kAddedAttrs = 256,
  kKnownFlags = 511,
};

// Written before each value, default and property. The numbers are part of the stored bytes and of
// the checksum, and follow the order of the alternatives of Image::Data, so an addition can go at
// the end alone.
enum Tag : uint64_t { kNone, kInteger, kReal, kText, kOctets, kFeature };

// Differences wrap around: any two identifiers have one.
int64_t Minus(int64_t a, int64_t b) {
  // Computed unsigned, where overflow is defined: INT64_MAX minus -1 gives INT64_MIN, and Plus(-1,
  // INT64_MIN) gives INT64_MAX back.
  return int64_t(uint64_t(a) - uint64_t(b));
}
int64_t Plus(int64_t a, int64_t b) {
  return int64_t(uint64_t(a) + uint64_t(b));
}

// "Size.12" -> "Size", 12; false for a name without a plain number after its last dot.
bool SplitNumber(const std::string& iName, std::string_view& oBase, uint64_t& oNumber) {
  const size_t dot = iName.rfind('.');
  if (dot == std::string::npos)
    return false;
  const size_t digits = iName.size() - dot - 1;
  // The name must come back exactly from base and number. "Size.07" would return as "Size.7", so a
  // leading zero is refused, while "Size.0" is accepted. Eighteen digits stay below 10^18, so n
  // cannot overflow.
  if (digits == 0 || digits > 18 || (iName[dot + 1] == '0' && digits > 1))
    return false;
  uint64_t n = 0;
  for (size_t i = dot + 1; i < iName.size(); ++i) {
    if (iName[i] < '0' || iName[i] > '9')
      return false;
    n = n * 10 + uint64_t(iName[i] - '0');
  }
  // A view into iName, valid only as long as the caller's string is.
  oBase = std::string_view(iName).substr(0, dot);
  oNumber = n;
  return true;
}

void PackDefault(Encoder& out, const QAXSpecAttrDef::Default& d) {
  if (const int64_t* i = std::get_if<int64_t>(&d)) {
    out.Unsigned(kInteger);
    out.Signed(*i);
  } else if (const double* r = std::get_if<double>(&d)) {
    out.Unsigned(kReal);
    out.Real(*r);
  } else if (const std::string* t = std::get_if<std::string>(&d)) {
    out.Unsigned(kText);
    out.Bytes(*t);
  } else {
    out.Unsigned(kNone);
  }
}

// iWords chooses between a dictionary word, for a feature's added attributes, and the plain name,
// for the header's start-ups. Unpack reads the name as a word, so Pack must pass true.
void PackAttrDef(Encoder& out, const QAXSpecAttrDef& a, bool iWords) {
  if (iWords)
    out.Word(a.name);
  else
    out.Bytes(a.name);
  out.Signed(a.kind);
  out.Signed(a.elementKind);
  out.Signed(a.quality);
  PackDefault(out, a.defaultValue);
}

// Pack writes numbers, reals, feature references and empty values itself and comes here for texts
// and octets; the other cases write the same bytes as Pack does.
void PackData(Encoder& out, const Image::Data& d, int64_t iOwner) {
  switch (d.index()) {
  case 1:
    out.Unsigned(kInteger);
    out.Signed(std::get<int64_t>(d));
    break;
  case 2:
    out.Unsigned(kReal);
    out.Real(std::get<double>(d));
    break;
  case 3:
    out.Unsigned(kText);
    out.Bytes(std::get<std::string>(d));
    break;
  case 4: {
    const Image::Octets& o = std::get<Image::Octets>(d);
    out.Unsigned(kOctets);
    out.Bytes(o.data(), o.size());
    break;
  }
  case 5:
    out.Unsigned(kFeature);
    // Relative to the feature that holds the value: feature 100 referring to 97 writes -3, a
    // shorter number than the identifier itself when those are large.
    out.Signed(Minus(std::get<Image::FeatureRef>(d).id, iOwner));
    break;
  default:
    out.Unsigned(kNone);
  }
}

// As Encoder::Real writes it.
unsigned char* PutReal(unsigned char* p, double iValue) {
  // Shifting puts the lowest byte first whatever the machine's byte order: 1.0 gives six zero
  // bytes, then F0 and 3F.
  uint64_t bits;
  std::memcpy(&bits, &iValue, 8);
  for (int i = 0; i < 8; ++i)
    p[i] = (unsigned char)(bits >> (8 * i));
  return p + 8;
}

// Kept out of line so that the readers inlined into Unpack carry a call here and not the building
// of the message.
[[noreturn]] [[gnu::noinline]] void Bad(const char* iProblem, const char* iWhat) {
  throw Failure{QAXSpecStoreResult::Corrupted,
                std::string("packed features: ") + iProblem + " in " + iWhat};
}

// Kinds, qualities and positions are int in the image but 64-bit in the stream; a larger number is
// refused rather than cut to another valid-looking one.
[[gnu::always_inline]] inline int SmallInt(Decoder& in, const char* iWhat) {
  const int64_t v = in.Signed(iWhat);
  if (v < INT_MIN || v > INT_MAX)
    Bad("a number out of range", iWhat);
  return int(v);
}

// Never more elements than bytes left: a damaged count cannot ask for more memory than the file.
[[gnu::always_inline]] inline size_t Count(Decoder& in, size_t iLeft, const char* iWhat) {
  // Holds because an element takes at least one byte: with 5 bytes left a count of 6 is refused
  // before anything is resized. An element that could pack to nothing would break this rule.
  const uint64_t n = in.Unsigned(iWhat);
  if (n > iLeft)
    Bad("a count beyond the bytes", iWhat);
  return size_t(n);
}

// Inline, as the readers below: a call given the decoder would keep its position out of registers.
[[gnu::always_inline]] inline void UnpackDefault(Decoder& in, QAXSpecAttrDef::Default& d) {
  switch (in.Unsigned("a default")) {
  case kNone:
    d = std::monostate();
    break;
  case kInteger:
    d = in.Signed("a default");
    break;
  case kReal:
    d = in.Real("a default");
    break;
  case kText: {
    std::string t;
    in.Bytes(t, "a default");
    d = std::move(t);
    break;
  }
  default:
    throw Failure{QAXSpecStoreResult::Corrupted, "packed features: a default of no value kind"};
  }
}

[[gnu::always_inline]] inline void UnpackData(Decoder& in, Image::Data& d, int64_t iOwner) {
  switch (in.Unsigned("a value")) {
  case kNone:
    d = std::monostate();
    break;
  case kInteger:
    d = in.Signed("a value");
    break;
  case kReal:
    d = in.Real("a value");
    break;
  case kText:
    // A text already in the slot is read over in place, which keeps its room; assigning a new
    // string would drop it. The octets below do the same.
    if (std::string* text = std::get_if<std::string>(&d)) {
      in.Bytes(*text, "a value");
    } else {
      d = std::string();
      in.Bytes(*std::get_if<std::string>(&d), "a value");
    }
    break;
  case kOctets:
    if (!std::holds_alternative<Image::Octets>(d))
      d = Image::Octets();
    in.Bytes(std::get<Image::Octets>(d), "a value");
    break;
  case kFeature:
    // Undoes the difference of PackData: owner 100 and -3 give 97. The owner's identifier must
    // therefore be decoded before its values.
    d = Image::FeatureRef{Plus(iOwner, in.Signed("a value"))};
    break;
  default:
    throw Failure{QAXSpecStoreResult::Corrupted, "packed features: a value of no kind"};
  }
}

} // namespace

FeaturePacker::FeaturePacker(const QAXSpecDocImage& iHeader) {
  // The index stored here is what packed features hold. Should two start-ups share catalog and
  // name, emplace keeps the first.
  for (size_t i = 0; i < iHeader.startUps.size(); ++i)
    _startUps.emplace(iHeader.startUps[i].catalog + '\n' + iHeader.startUps[i].name, i);
}

// Writes flags first, then the parts they announce, in the order Unpack reads them. The carried
// state moves on at the end, so identifier, container and creation time are still compared with
// the previous feature throughout.
void FeaturePacker::Pack(const QAXSpecDocImage::Feature& f, Encoder& out) {
  // Features come in runs of one start-up: the last one found is asked first, by its place in
  // the header's start-ups when the feature has one.
  const uint32_t place = f.startUpPlace.index;
  // Place 0 means unknown and never counts as the same. For an equal known place even the
  // comparison of the texts is skipped; otherwise the texts decide, and the map is searched only
  // when they differ too.
  const bool samePlace = _last && place != 0 && place == _lastPlace;
  _lastPlace = place;
  if (!samePlace && (!_last || f.startUp != _lastName || f.startUpCatalog != _lastCatalog)) {
    _key.assign(f.startUpCatalog).append(1, '\n').append(f.startUp);
    const auto su = _startUps.find(_key);
    if (su == _startUps.end())
      throw Failure{QAXSpecStoreResult::SaveFailed,
                    "feature " + std::to_string(f.id) + ": no start-up \"" + f.startUp + "\""};
    // A pointer into the map stays valid because the map is filled in the constructor and not
    // changed afterwards.
    _last = &*su;
    _lastCatalog.assign(f.startUpCatalog);
    _lastName.assign(f.startUp);
  }
  std::string_view base;
  uint64_t number = 0;
  const bool numbered = SplitNumber(f.name, base, number);
  uint64_t flags = 0;
  flags |= f.containerId != _state.container ? uint64_t(kOtherContainer) : kNoFlag;
  flags |= f.referenceId != 0 ? uint64_t(kReference) : kNoFlag;
  // An attribute without a father also sets the flag, as the text would be lost otherwise. The
  // identifier 0 is then written as 0 - f.id and comes back as 0.
  flags |= f.fatherId != 0 || !f.fatherAttr.empty() ? uint64_t(kFather) : kNoFlag;
  flags |= numbered ? uint64_t(kNumberedName) : kNoFlag;
  flags |= f.alias.empty() ? kNoFlag : uint64_t(kAlias);
  flags |= f.lateType != f.startUp ? uint64_t(kLateType) : kNoFlag;
  flags |= f.modified != f.created ? uint64_t(kModified) : kNoFlag;
  flags |= f.instanceCounter != 0 ? uint64_t(kCounter) : kNoFlag;
  flags |= f.addedAttrs.empty() ? kNoFlag : uint64_t(kAddedAttrs);

  // The numbers up to the name, then up to the texts, each part through one pointer.
  constexpr size_t kNumber = Encoder::kMostNumber;
  // Room for nine numbers: flags, identifier, container, start-up, the word of the base, the
  // number, reference, father and the father attribute's word. A field added to this stretch must
  // be added to the count.
  unsigned char* p = out.Room(9 * kNumber);
  p = Encoder::PutUnsigned(p, flags);
  // Features numbered 500, 501, 502 write 500 (the state starts at 0), then 1 and 1.
  p = Encoder::PutSigned(p, Minus(f.id, _state.id));
  if (flags & kOtherContainer)
    p = Encoder::PutSigned(p, Minus(f.containerId, _state.container));
  p = Encoder::PutUnsigned(p, _last->second);
  if (numbered) {
    // Four numbers may still follow the word on this pointer: the name's number, reference, father
    // and the father attribute's word.
    p = out.PutWord(p, base, 4 * kNumber);
    p = Encoder::PutUnsigned(p, number);
  } else {
    // Took hands the bytes written through p back to the encoder; it must come before any call
    // that appends through out itself, and p is taken anew afterwards.
    out.Took(p);
    out.Bytes(f.name);
    p = out.Room(3 * kNumber);
  }
  if (flags & kReference)
    p = Encoder::PutSigned(p, Minus(f.referenceId, f.id));
  if (flags & kFather) {
    p = Encoder::PutSigned(p, Minus(f.fatherId, f.id));
    p = out.PutWord(p, f.fatherAttr, 0);
  }
  out.Took(p);
  if (flags & kAlias)
    out.Bytes(f.alias);
  if (flags & kLateType)
    out.Bytes(f.lateType);
  // Five numbers at most before the pointer is given up: created, modified, counter, the count of
  // added attributes and the count of values. After added attributes only the last is left, hence
  // the smaller room below.
  p = out.Room(5 * kNumber);
  p = Encoder::PutSigned(p, Minus(f.created, _state.created));
  if (flags & kModified)
    p = Encoder::PutSigned(p, Minus(f.modified, f.created));
  if (flags & kCounter)
    p = Encoder::PutSigned(p, f.instanceCounter);
  if (flags & kAddedAttrs) {
    p = Encoder::PutUnsigned(p, f.addedAttrs.size());
    out.Took(p);
    for (const QAXSpecAttrDef& a : f.addedAttrs)
      PackAttrDef(out, a, true);
    p = out.Room(kNumber);
  }
  p = Encoder::PutUnsigned(p, f.values.size());
  // A value's word, position, tag and a number or real: texts and octets go on through out.
  constexpr size_t kValue = 3 * kNumber + 1;
  for (const Image::Value& v : f.values) {
    // Asked for again at each value, since the number of values has no bound; three numbers and a
    // tag byte cover a value other than text or octets.
    p = out.Room(p, kValue);
    p = out.PutWord(p, v.attr, kValue);
    p = Encoder::PutSigned(p, v.pos);
    switch (v.data.index()) {
    case 1:
      *p++ = (unsigned char)kInteger;
      p = Encoder::PutSigned(p, std::get<int64_t>(v.data));
      break;
    case 2:
      *p++ = (unsigned char)kReal;
      p = PutReal(p, std::get<double>(v.data));
      break;
    case 5:
      *p++ = (unsigned char)kFeature;
      p = Encoder::PutSigned(p, Minus(std::get<Image::FeatureRef>(v.data).id, f.id));
      break;
    case 0:
      *p++ = (unsigned char)kNone;
      break;
    default:
      // Texts and octets have no fixed size, so the pointer is handed back, PackData writes tag
      // and bytes through out, and a fresh pointer is taken.
      out.Took(p);
      PackData(out, v.data, f.id);
      p = out.Room(0);
    }
  }
  out.Took(p);
  // The counterpart of the last lines of Unpack: both must carry the same three numbers, or the
  // features that follow decode to wrong identifiers and times.
  _state.id = f.id;
  _state.container = f.containerId;
  _state.created = f.created;
}

FeatureUnpacker::FeatureUnpacker(const QAXSpecDocImage& iHeader)
    : _startUps(iHeader.startUps.data()), _startUpCount(iHeader.startUps.size()) {}

FeatureUnpacker::~FeatureUnpacker() = default;

QAXSpecDocImage::Feature& FeatureUnpacker::Unpack(Decoder& ioIn) {
  // Read through the copy from here on; ioIn gets the new position from Follow at the end, and not
  // when something throws on the way.
  Decoder in = ioIn; // its position in a register (see Decoder)
  const uint64_t flags = in.Unsigned("the flags of a feature");
  // Checked before anything else is read: an unknown flag may stand for a field this code cannot
  // skip, after which the rest would be misread.
  if (flags & ~uint64_t(kKnownFlags))
    throw Failure{QAXSpecStoreResult::Corrupted, "packed features: unknown flags"};
  const int64_t id = Plus(_state.id, in.Signed("an identifier"));
  const int64_t container =
      flags & kOtherContainer ? Plus(_state.container, in.Signed("a container")) : _state.container;
  const uint64_t su = in.Unsigned("a start-up");
  if (su >= _startUpCount)
    throw Failure{QAXSpecStoreResult::Corrupted, "packed features: a start-up that is not listed"};
  std::string_view base;
  uint32_t baseWord = 0;
  uint64_t number = 0;
  if (flags & kNumberedName) {
    baseWord = in.Word(base, "a name");
    number = in.Unsigned("a name");
  }
  // Start-up 2 with word 5 gives 67 % 64 = slot 3. Different pairs may share a slot; what is found
  // there is checked before it is reused. A name without a number counts as word 0.
  const size_t at = size_t(su * 31 + baseWord) % kSlots;
  const char* digits = nullptr; // '.' and the number's digits
  size_t digitCount = 0;
  if (flags & kNumberedName) {
    // Mostly the number after the last one here: its digits are those of the last one plus one.
    NameNumber& last = _numbers[at];
    char* text = last.text;
    // The bound keeps the counted-up text within its array: the successor of a value below 10^18
    // has at most 19 digits, besides the dot.
    const bool next = number == last.value + 1 && last.value < kPlainNumbers;
    char& lastDigit = text[last.size - 1];
    if (next && lastDigit != '9') [[likely]] {
      ++lastDigit;
    } else if (next) {
      // Carries over the nines: ".199" becomes ".200". With ".99" the loop stops at the dot with
      // ".00", and the lines below make it ".100".
      size_t i = last.size - 1;
      while (text[i] == '9')
        text[i--] = '0';
      if (i == 0) { // all nines: one digit more
        text[1] = '1';
        text[last.size++] = '0';
      } else {
        ++text[i];
      }
    } else {
      // Any other number is written out in full; 20 digits and the dot fit in the 24 bytes. The
      // size counts the dot.
      last.size = size_t(std::to_chars(text + 1, text + sizeof last.text, number).ptr - text);
    }
    last.value = number;
    digits = text;
    digitCount = last.size;
  }
  // The image of the last feature like this one, whatever the slot held: a miss costs only
  // what reusing saves.
  std::unique_ptr<Image::Feature>& slot = _slots[at];
  if (!slot)
    slot = std::make_unique<Image::Feature>();
  Image::Feature& f = *slot;
  const QAXSpecStartUpDef& startUp = _startUps[size_t(su)];
  f.id = id;
  f.containerId = container;
  // The texts of the start-up of the last one here are still there, unless taken (emptied).
  const uint32_t place = su < UINT32_MAX ? uint32_t(su + 1) : 0;
  // Places count from 1, so that 0 can mean unknown. Equal sizes tell that the texts were not
  // taken by the caller since.
  const bool sameStartUp = place != 0 && f.startUpPlace.index == place &&
                           f.startUpCatalog.size() == startUp.catalog.size() &&
                           f.startUp.size() == startUp.name.size();
  if (!sameStartUp) {
    SetText(f.startUpCatalog, startUp.catalog);
    SetText(f.startUp, startUp.name);
  }
  f.startUpPlace.index = place;
  Made& made = _made[at];
  if (flags & kNumberedName) {
    // Mostly the last one here had the same base: then only the number is written.
    const size_t n = base.size();
    const size_t size = f.name.size();
    // The old name must be the base followed by a dot. An equal dictionary word proves the base
    // without looking; failing that, the bytes are compared.
    if (size > n && f.name[n] == '.' &&
        ((baseWord != 0 && made.nameWord == baseWord) ||
         EqualBytes(f.name.data(), base.data(), n))) {
      // digitCount includes the dot: "Size.12" to "Size.13" has n = 4 and digitCount = 3, equal to
      // the old size 7, so two digits are copied at offset 5.
      if (size == n + digitCount) { // numbers of as many digits: written in place
        char* to = f.name.data() + n + 1;
        const size_t k = digitCount - 1;
        // With ".123456" k is 6: head "1234" goes to offset 0 and tail "3456" to offset 2, the
        // overlap holding the same digits. Fewer than 4 digits would reach outside, more than 8
        // would leave a gap.
        if (k >= 4 && k <= 8) { // most: two overlapping words, no call
          uint32_t head, tail;
          std::memcpy(&head, digits + 1, 4);
          std::memcpy(&tail, digits + digitCount - 4, 4);
          std::memcpy(to, &head, 4);
          std::memcpy(to + k - 4, &tail, 4);
        } else {
          std::memcpy(to, digits + 1, k);
        }
      } else {
        // The length changes, as from "Size.9" to "Size.10": the base stays and dot and digits are
        // appended.
        f.name.resize(n);
        f.name.append(digits, digitCount);
      }
    } else {
      f.name.assign(base).append(digits, digitCount);
    }
    made.nameWord = baseWord;
  } else {
    in.Bytes(f.name, "a name");
    // The name did not come from a dictionary word, so the next feature in this slot must compare
    // its bytes.
    made.nameWord = 0;
  }
  f.referenceId = flags & kReference ? Plus(f.id, in.Signed("a reference")) : 0;
  f.fatherId = 0;
  if (flags & kFather) {
    f.fatherId = Plus(f.id, in.Signed("a father"));
    f.fatherAttrWord.index = in.Word(f.fatherAttr, f.fatherAttrWord.index, "a father attribute");
  } else {
    f.fatherAttrWord = {};
    // The noted word goes with the text: left in place, it would vouch for a text that is no
    // longer there.
    f.fatherAttr.clear();
  }
  if (flags & kAlias)
    in.Bytes(f.alias, "an alias");
  else
    f.alias.clear();
  if (flags & kLateType) {
    in.Bytes(f.lateType, "a late type");
    made.lateIsStartUp = false;
  } else {
    // The late type is copied again unless this slot already holds this start-up's name as its
    // late type; the size tells whether it was taken.
    if (!sameStartUp || !made.lateIsStartUp || f.lateType.size() != f.startUp.size())
      SetText(f.lateType, f.startUp);
    made.lateIsStartUp = true;
  }
  f.created = Plus(_state.created, in.Signed("a time stamp"));
  f.modified = flags & kModified ? Plus(f.created, in.Signed("a time stamp")) : f.created;
  f.instanceCounter = flags & kCounter ? in.Signed("an instance counter") : 0;
  if (flags & kAddedAttrs) {
    f.addedAttrs.resize(Count(in, in.Left(), "added attributes"));
    for (QAXSpecAttrDef& a : f.addedAttrs) {
      in.Word(a.name, "an added attribute");
      a.kind = SmallInt(in, "an added attribute");
      a.elementKind = SmallInt(in, "an added attribute");
      a.quality = SmallInt(in, "an added attribute");
      UnpackDefault(in, a.defaultValue);
    }
  } else {
    f.addedAttrs.clear();
  }
  const size_t count = Count(in, in.Left(), "values");
  // Resizing only on a different count keeps the values' texts and octets, with their room, for
  // reuse below.
  if (f.values.size() != count)
    f.values.resize(count);
  // The words of the values last here, known only while as many were: 0 where unknown.
  if (f.valueAttrWords.of.size() != count)
    f.valueAttrWords.of.assign(count, 0);
  Image::Value* values = f.values.data();
  uint32_t* words = f.valueAttrWords.of.data();
  for (size_t i = 0; i < count; ++i) {
    Image::Value& v = values[i];
    // The word noted for the same position last time goes in and the one read comes out, so an
    // attribute that repeats from feature to feature need not be rewritten.
    words[i] = in.Word(v.attr, words[i], "a value's attribute");
    v.pos = SmallInt(in, "a value's position");
    UnpackData(in, v.data, f.id);
  }
  // Copied from the finished feature before the caller gets it, as the caller may change the
  // image.
  _state.id = f.id;
  _state.container = f.containerId;
  _state.created = f.created;
  ioIn.Follow(in);
  return f;
}

// The checksum is taken over these bytes, so any change of order, tag or field makes stored
// documents fail their check. Texts and lists are preceded by what Encoder writes for their size
// or count.
std::vector<unsigned char> HeaderBytes(const QAXSpecDocImage& h, uint64_t iFeatureCount) {
  Encoder out;
  out.Bytes(h.documentType);
  out.Bytes(h.documentUuid);
  out.Signed(h.lastSaveTime);
  // Sorted through pointers as the header is const. The reader sorts by key too, so the order in
  // which properties were held when saved does not matter; the stable sort keeps equal keys as
  // they came.
  std::vector<const Image::Property*> properties;
  for (const Image::Property& p : h.properties)
    properties.push_back(&p);
  std::stable_sort(properties.begin(), properties.end(),
                   [](const auto* a, const auto* b) { return a->key < b->key; });
  out.Unsigned(properties.size());
  for (const Image::Property* p : properties) {
    out.Bytes(p->key);
    if (const int64_t* i = std::get_if<int64_t>(&p->value)) {
      out.Unsigned(kInteger);
      out.Signed(*i);
    } else if (const double* r = std::get_if<double>(&p->value)) {
      out.Unsigned(kReal);
      out.Real(*r);
    } else {
      out.Unsigned(kText);
      out.Bytes(std::get<std::string>(p->value));
    }
  }
  out.Unsigned(h.containers.size());
  for (const Image::Container& c : h.containers) {
    out.Signed(c.id);
    out.Bytes(c.name);
    out.Bytes(c.type);
    out.Bytes(c.lateType);
    out.Unsigned(c.applicative ? 1 : 0);
    out.Unsigned(c.isRoot ? 1 : 0);
    out.Unsigned(c.catalogs.size());
    for (const std::string& catalog : c.catalogs)
      out.Bytes(catalog);
  }
  out.Unsigned(h.startUps.size());
  for (const QAXSpecStartUpDef& s : h.startUps) {
    out.Bytes(s.name);
    out.Bytes(s.catalog);
    out.Bytes(s.superName);
    out.Unsigned(s.attrs.size());
    for (const QAXSpecAttrDef& a : s.attrs)
      PackAttrDef(out, a, false);
  }
  // The preview counts in the document's checksum as well as in its own, which ReadPreview can
  // verify without the features.
  out.Bytes(h.preview.data(), h.preview.size());
  out.Unsigned(iFeatureCount);
  return std::move(out.Buffer());
}

uint64_t ContentChecksum(const QAXSpecDocImage& iHeader, uint64_t iFeatureCount,
                         uint64_t iPackedSum) {
  // The header's sum is the start of a hash over the eight bytes of the features' sum, so a change
  // in either part changes the result, and the features need not be held in memory for it.
  Checksum sum;
  sum.Add(HeaderBytes(iHeader, iFeatureCount));
  return Hash(&iPackedSum, sizeof iPackedSum, sum.Value());
}

uint64_t PreviewChecksum(const QAXSpecDocImage::Octets& iPreview) {
  // The starting value is part of the stored checksum; with another one the previews already saved
  // would no longer match.
  return Hash(iPreview.data(), iPreview.size(), 0x70726576);
}

} // namespace qax::store
