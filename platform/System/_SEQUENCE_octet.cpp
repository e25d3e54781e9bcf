/*
 * Keeps raw bytes behind checked positions and converts them to and from text through qax::text,
 * passing explicit lengths so that zero bytes survive both ways.
 */
#include "_SEQUENCE_octet.h"

#include <cstring>

#include "QAXSysAssert.h"

_SEQUENCE_octet::_SEQUENCE_octet(const void* iData, unsigned int iLength) {
  if (iData && iLength) {
    auto* p = static_cast<const unsigned char*>(iData);
    _octets.assign(p, p + iLength);
  }
}

unsigned char& _SEQUENCE_octet::operator[](unsigned int i) {
  QAXAssert(i < _octets.size());
  return _octets[i];
}

unsigned char _SEQUENCE_octet::operator[](unsigned int i) const {
  QAXAssert(i < _octets.size());
  return _octets[i];
}

bool _SEQUENCE_octet::StartsWith(const char* iPrefix, int iCount) const {
  // memcmp reads iCount octets from both buffers, so a count beyond the sequence must end here. A
  // negative count is caught before the cast would turn it into a huge size.
  if (!iPrefix || iCount < 0 || (std::size_t)iCount > _octets.size())
    return false;
  return std::memcmp(_octets.data(), iPrefix, (std::size_t)iCount) == 0;
}

QAXUnicodeString SequenceToUnicode(const _SEQUENCE_octet& iOctets) {
  return QAXUnicodeString(
      qax::text::FromUTF8(reinterpret_cast<const char*>(iOctets.get_buffer()), iOctets.length()));
}

_SEQUENCE_octet UnicodeToSequence(const QAXUnicodeString& iText) {
  std::string utf8; // ConvertToChar would stop at an embedded NUL
  qax::text::ToUTF8(iText.Units(), utf8);
  return _SEQUENCE_octet(utf8.data(), (unsigned int)utf8.size());
}
