/*
 * Gathers texts as UTF-8 in one buffer of 65536 bytes and writes it out when the next text does
 * not fit, on Flush and at destruction. A plain ASCII line that fits is made straight in the free
 * end of that buffer; others are made as wide strings and converted in Put. The message of such
 * lines is kept lazily, in _last or as a range of the pending bytes, and KeepMessage copies it to
 * the caller's string at the next Flush. Text cuts a catalog text once around its parameters, so
 * later uses only join pieces and values.
 */
#include "QAXCatalogBuildReport.h"

#include <cstring>
#include <utility>

#include "QAXFile.h"
#include "QAXMsgCatalog.h"

QAXCatalogBuildReport::QAXCatalogBuildReport(unsigned int iReportFd, QAXUnicodeString* iMessage)
    : _fd(iReportFd), _message(iMessage), _pending(std::make_unique<char[]>(kPiece)) {}

QAXCatalogBuildReport::~QAXCatalogBuildReport() {
  // The last message is handed over here too, so the caller's string must outlive the report.
  Flush();
}

void QAXCatalogBuildReport::KeepMessage() {
  if (_lastPending && _message) {
    if (_lastInPending) {
      const char* bytes = _pending.get() + _lastAt;
      *_message = QAXUnicodeString(std::u16string(bytes, bytes + _lastSize));
    } else {
      *_message = QAXUnicodeString(_last);
    }
  }
  _lastPending = false;
}

// The former content of _last is lost here, so the new text must be finished with EndText before
// anything flushes.
std::u16string& QAXCatalogBuildReport::StartText() {
  _lastInPending = false;
  _last.clear();
  return _last;
}

bool QAXCatalogBuildReport::Narrow(char* oOut, std::u16string_view iText) {
  // Plain ASCII without a null character, as Put keeps it.
  unsigned other = 0;
  for (std::size_t i = 0; i < iText.size(); ++i) {
    // Subtracting 1 lets one comparison catch both ends: 0 wraps to the largest unsigned value and
    // 0x80 gives 0x7F, both flagged, while 1 to 0x7F give 0 to 0x7E and pass.
    other |= unsigned(iText[i]) - 1u >= 0x7Fu;
    oOut[i] = static_cast<char>(iText[i]);
  }
  return !other;
}

void QAXCatalogBuildReport::KeepInPending(std::size_t iSize) {
  // The bytes stay where they are until the next Flush, which first keeps them as the message.
  _lastInPending = true;
  // Taken before _used grows: with 100 bytes pending and a size of 20, the message is bytes 100 to
  // 119.
  _lastAt = _used;
  _lastSize = iSize;
  _lastPending = true;
  _used += iSize;
}

void QAXCatalogBuildReport::WriteLine(std::string_view iHead, std::u16string_view iText,
                                      std::string_view iTail) {
  const std::size_t size = iHead.size() + iText.size() + iTail.size();
  // _used never exceeds kPiece, so the subtraction cannot wrap. With 65500 bytes pending, 36 are
  // free: a line of 40 is made in _last instead, and Put flushes before adding it.
  if (size <= kPiece - _used) {
    // Made in the free part of the pending bytes, and kept there when it is plain.
    char* out = _pending.get() + _used;
    std::memcpy(out, iHead.data(), iHead.size());
    if (Narrow(out + iHead.size(), iText)) {
      std::memcpy(out + iHead.size() + iText.size(), iTail.data(), iTail.size());
      KeepInPending(size);
      return;
    }
  }
  std::u16string& line = StartText();
  line.assign(iHead.begin(), iHead.end());
  line.append(iText);
  line.append(iTail.begin(), iTail.end());
  EndText();
}

void QAXCatalogBuildReport::EndText() {
  _lastPending = true;
  Put(_last);
}

void QAXCatalogBuildReport::WritePieces(std::initializer_list<std::u16string_view> iPieces) {
  std::u16string& text = StartText();
  for (const std::u16string_view piece : iPieces)
    text.append(piece);
  EndText();
}

QAXUnicodeString QAXCatalogBuildReport::Message(const char* iKey,
                                                std::initializer_list<QAXUnicodeString> iParams) {
  return QAXMsgCatalog::BuildMessage(QAXCatalogBuildMessages(), QAXString(iKey),
                                     iParams.size() ? iParams.begin() : nullptr,
                                     (int)iParams.size(), QAXUnicodeString());
}

// A mark is two units that no text read from a catalog holds: a low surrogate (naming the
// parameter) before a high one.
bool QAXCatalogBuildReport::Text::Cut(const std::u16string& iMarked, char16_t iMark, int iCount,
                                      std::vector<std::u16string>& oPieces,
                                      std::vector<int>& oOrder) {
  // There is one piece more than there are marks: a text "Row /p1: /p2" gives the pieces "Row ",
  // ": " and an empty one, with the order 0, 1.
  oPieces.assign(1, std::u16string());
  oOrder.clear();
  for (std::size_t i = 0; i < iMarked.size(); ++i) {
    const char16_t unit = iMarked[i];
    if (unit >= 0xDC00 && unit < 0xDC00 + iCount && i + 1 < iMarked.size() &&
        iMarked[i + 1] == iMark) {
      oOrder.push_back(unit - 0xDC00);
      oPieces.emplace_back();
      ++i;
      continue;
    }
    if (unit >= 0xD800 && unit <= 0xDFFF && (unit == iMark || unit >= 0xDC00))
      return false; // a unit of the marks outside a mark: the text is asked each time
    oPieces.back() += unit;
  }
  return true;
}

QAXUnicodeString
QAXCatalogBuildReport::Text::Join(std::initializer_list<QAXUnicodeString> iParams) const {
  std::u16string text = _pieces[0];
  for (std::size_t i = 0; i < _order.size(); ++i) {
    text += iParams.begin()[_order[i]].Units();
    text += _pieces[i + 1];
  }
  return QAXUnicodeString(std::move(text));
}

bool QAXCatalogBuildReport::Text::Prepare(std::initializer_list<QAXUnicodeString> iParams) {
  const int count = (int)iParams.size();
  // The outcome is kept for the last parameter count, a refusal included; a use with another count
  // cuts the text anew. Starting at -1 makes a first use without parameters cut as well.
  if (_params != count) {
    _params = count;
    // Two sets of marks must cut the text the same way, and the pieces must give what Message
    // gives.
    std::vector<QAXUnicodeString> first, second;
    for (int i = 0; i < count; ++i) {
      first.emplace_back(std::u16string{char16_t(0xDC00 + i), char16_t(0xD800)});
      second.emplace_back(std::u16string{char16_t(0xDC00 + i), char16_t(0xDBFF)});
    }
    const QAXString key(_key);
    const QAXUnicodeString a = QAXMsgCatalog::BuildMessage(QAXCatalogBuildMessages(), key,
                                                           first.data(), count, QAXUnicodeString());
    const QAXUnicodeString b = QAXMsgCatalog::BuildMessage(
        QAXCatalogBuildMessages(), key, second.data(), count, QAXUnicodeString());
    std::vector<std::u16string> otherPieces;
    std::vector<int> otherOrder;
    // A text whose cut depends on the mark's value, or with more than 64 parameters, stays uncut
    // and goes through Message at each use.
    _cut = count <= 64 && Cut(a.Units(), 0xD800, count, _pieces, _order) &&
           Cut(b.Units(), 0xDBFF, count, otherPieces, otherOrder) && otherPieces == _pieces &&
           otherOrder == _order;
    if (_cut) {
      // The pieces are also checked against a real message, with the parameters of this first use
      // only.
      const QAXUnicodeString* given = iParams.begin();
      _cut = Join(iParams) == QAXMsgCatalog::BuildMessage(QAXCatalogBuildMessages(), key, given,
                                                          count, QAXUnicodeString());
    }
    // Pieces of plain ASCII are also kept narrowed, for texts written in place.
    _plain = _cut;
    _narrow.assign(_pieces.size(), std::string());
    for (std::size_t i = 0; _plain && i < _pieces.size(); ++i) {
      _narrow[i].resize(_pieces[i].size());
      _plain = Narrow(_narrow[i].data(), _pieces[i]);
    }
  }
  return _cut;
}

bool QAXCatalogBuildReport::Text::PutPlain(QAXCatalogBuildReport& ioReport,
                                           std::string_view iPlainBefore,
                                           std::u16string_view iBefore,
                                           std::initializer_list<QAXUnicodeString> iParams) const {
  // The full size is known before the first copy, so nothing runs past the buffer: a prefix of 4,
  // pieces of 3 and 1 and a value of 5 need 13 bytes.
  std::size_t size = iPlainBefore.size() + iBefore.size() + _narrow[0].size();
  for (std::size_t i = 0; i < _order.size(); ++i)
    size += iParams.begin()[_order[i]].Units().size() + _narrow[i + 1].size();
  if (size > kPiece - ioReport._used)
    return false;
  // Made in the free part of the report's pending bytes, and kept there when it is plain.
  char* out = ioReport._pending.get() + ioReport._used;
  if (!iPlainBefore.empty()) // an empty view may have no data to copy from
    std::memcpy(out, iPlainBefore.data(), iPlainBefore.size());
  out += iPlainBefore.size();
  // Returning here or below abandons the bytes made so far: _used has not moved, so the caller can
  // make the same text another way.
  if (!Narrow(out, iBefore))
    return false;
  out += iBefore.size();
  std::memcpy(out, _narrow[0].data(), _narrow[0].size());
  out += _narrow[0].size();
  for (std::size_t i = 0; i < _order.size(); ++i) {
    const std::u16string& param = iParams.begin()[_order[i]].Units();
    if (!Narrow(out, param))
      return false;
    out += param.size();
    std::memcpy(out, _narrow[i + 1].data(), _narrow[i + 1].size());
    out += _narrow[i + 1].size();
  }
  ioReport.KeepInPending(size);
  return true;
}

QAXUnicodeString
QAXCatalogBuildReport::Text::With(std::initializer_list<QAXUnicodeString> iParams) {
  return Prepare(iParams) ? Join(iParams) : Message(_key, iParams);
}

void QAXCatalogBuildReport::Text::WriteTo(QAXCatalogBuildReport& ioReport,
                                          std::u16string_view iBefore,
                                          std::initializer_list<QAXUnicodeString> iParams) {
  if (!Prepare(iParams)) {
    ioReport.Write(QAXUnicodeString(std::u16string(iBefore) + Message(_key, iParams).Units()));
    return;
  }
  if (_plain && PutPlain(ioReport, {}, iBefore, iParams))
    return;
  std::u16string& text = ioReport.StartText();
  text.append(iBefore).append(_pieces[0]);
  for (std::size_t i = 0; i < _order.size(); ++i)
    text.append(iParams.begin()[_order[i]].Units()).append(_pieces[i + 1]);
  ioReport.EndText();
}

void QAXCatalogBuildReport::Text::WriteAfter(QAXCatalogBuildReport& ioReport,
                                             std::string_view iPlainBefore,
                                             std::initializer_list<QAXUnicodeString> iParams) {
  if (Prepare(iParams) && _plain && PutPlain(ioReport, iPlainBefore, {}, iParams))
    return;
  // The prefix is widened to serve as iBefore; nothing was added above, so the text is not written
  // twice.
  WriteTo(ioReport, std::u16string(iPlainBefore.begin(), iPlainBefore.end()), iParams);
}

void QAXCatalogBuildReport::WriteTo(unsigned int iReportFd, const QAXUnicodeString& iText) {
  // The text as far as its first null character, as ToUTF8 gives it, without a copy.
  const char* text = iText.ConvertToChar();
  QAXFWrite(iReportFd, text, (int)std::strlen(text));
}

void QAXCatalogBuildReport::Put(std::u16string_view iText) {
  // Compares units with free bytes, which is exact for plain ASCII; other text can need more, and
  // PutConverted measures its bytes again.
  if (iText.size() > kPiece - _used) {
    // iText may be a view of _last, which Flush copies into the caller's string and leaves intact.
    Flush();
    if (iText.size() > kPiece) {
      PutConverted(iText);
      return;
    }
  }
  // As WriteTo: the text as far as its first null character. Plain ASCII without one is its own
  // UTF-8: checked, then narrowed, in loops without exits.
  const char16_t* units = iText.data();
  const std::size_t size = iText.size();
  unsigned other = 0;
  for (std::size_t i = 0; i < size; ++i)
    other |= unsigned(units[i]) - 1u >= 0x7Fu;
  if (other) {
    PutConverted(iText);
    return;
  }
  char* out = _pending.get() + _used;
  for (std::size_t i = 0; i < size; ++i)
    out[i] = static_cast<char>(units[i]);
  _used += size;
}

void QAXCatalogBuildReport::PutConverted(std::u16string_view iText) {
  qax::text::ToUTF8(std::u16string(iText), _utf8);
  const std::size_t length = std::strlen(_utf8.c_str());
  if (length > kPiece - _used)
    Flush();
  // 40000 units of two bytes each pass the check in Put but make 80000 bytes, more than the
  // buffer; they are written directly, after the flush above has kept the order.
  if (length > kPiece) {
    QAXFWrite(_fd, _utf8.data(), (int)length);
    return;
  }
  std::memcpy(_pending.get() + _used, _utf8.data(), length);
  _used += length;
}

void QAXCatalogBuildReport::Flush() {
  // Comes before the early return because an empty text adds no bytes yet is still the current
  // message, and before _used is reset because the message may lie in those bytes.
  KeepMessage();
  if (_used == 0)
    return;
  QAXFWrite(_fd, _pending.get(), (int)_used);
  _used = 0;
}

void QAXCatalogBuildReport::Write(const QAXUnicodeString& iText) {
  // Drops the older lazy message, which a later Flush would otherwise put over this one.
  _lastPending = false;
  if (_message)
    *_message = iText;
  Put(iText.Units());
}

void QAXCatalogBuildReport::Write(QAXUnicodeString&& iText) {
  // Put reads iText, so the move comes last; a flush inside Put may hand over the older message,
  // which is then replaced.
  Put(iText.Units());
  _lastPending = false;
  if (_message)
    *_message = std::move(iText);
}

void QAXCatalogBuildReport::WriteKey(const char* iKey,
                                     std::initializer_list<QAXUnicodeString> iParams) {
  Write(Message(iKey, iParams));
}

void QAXCatalogBuildReport::Fail(const char* iKey,
                                 std::initializer_list<QAXUnicodeString> iParams) {
  // Without this the next Flush, the destructor's included, would replace the failure text with
  // the last line written.
  _lastPending = false;
  if (_message)
    *_message = Message(iKey, iParams);
}
