// A sequence of raw octets (link names, file headers), positions 0..length()-1; a position out
// of range is fatal. SequenceToUnicode decodes UTF-8 (an invalid byte becomes U+FFFD);
// UnicodeToSequence encodes UTF-8.
#pragma once

#include <vector>

#include "QAXUnicodeString.h"

class _SEQUENCE_octet {
public:
  _SEQUENCE_octet() = default;
  _SEQUENCE_octet(const void* iData, unsigned int iLength);

  unsigned int length() const { return (unsigned int)_octets.size(); }
  void length(unsigned int iLength) { _octets.resize(iLength, 0); } // grows with zeros
  unsigned char& operator[](unsigned int i);
  unsigned char operator[](unsigned int i) const;
  const unsigned char* get_buffer() const { return _octets.data(); }

  bool operator==(const _SEQUENCE_octet& o) const { return _octets == o._octets; }
  bool operator!=(const _SEQUENCE_octet& o) const { return _octets != o._octets; }
  int IsEmpty() const { return _octets.empty() ? 1 : 0; }
  // True when the first iCount octets are those of iPrefix (false when the sequence is shorter).
  bool StartsWith(const char* iPrefix, int iCount) const;

private:
  std::vector<unsigned char> _octets;
};

QAXUnicodeString SequenceToUnicode(const _SEQUENCE_octet& iOctets);
_SEQUENCE_octet UnicodeToSequence(const QAXUnicodeString& iText);
