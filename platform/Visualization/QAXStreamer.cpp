/*
 * Implements a growing octet buffer with one read position, which writes leave where it is, so
 * reading can go on into octets appended later.
 */
#include "QAXStreamer.h"

#include <algorithm>
#include <cstring>

void QAXStreamer::WriteBytes(const void* iBytes, int iLength) {
  if (!iBytes || iLength <= 0)
    return;
  const auto* p = static_cast<const unsigned char*>(iBytes);
  _bytes.insert(_bytes.end(), p, p + iLength);
}

const unsigned char* QAXStreamer::GetBytes() const {
  return _bytes.empty() ? nullptr : _bytes.data();
}

int QAXStreamer::GetLength() const {
  return (int)_bytes.size();
}

void QAXStreamer::SetBytes(const void* iBytes, int iLength) {
  _bytes.clear();
  _readPos = 0;
  WriteBytes(iBytes, iLength);
}

int QAXStreamer::ReadBytes(void* oBytes, int iLength) {
  if (!oBytes || iLength <= 0)
    return 0;
  // _readPos never passes the end, so this unsigned difference cannot wrap. With 3 octets left, a
  // request for 4 copies 3.
  std::size_t n = std::min<std::size_t>((std::size_t)iLength, _bytes.size() - _readPos);
  if (n)
    std::memcpy(oBytes, _bytes.data() + _readPos, n);
  _readPos += n;
  return (int)n;
}

int QAXStreamer::GetRemaining() const {
  return (int)(_bytes.size() - _readPos);
}
