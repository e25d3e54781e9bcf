// An octet buffer that images stream themselves into and read themselves back from. Writes
// append at the end; reads go forward from a read position that SetBytes puts back at the start.
// A plain value, not a component.
#pragma once

#include <vector>

class QAXStreamer {
public:
  QAXStreamer() = default;

  // Appends iLength octets; a null pointer or a length of 0 or less appends nothing.
  void WriteBytes(const void* iBytes, int iLength);
  // The octets written or set so far (null while empty); valid until the next change.
  const unsigned char* GetBytes() const;
  int GetLength() const;
  // Replaces the content with iLength octets (nothing for a null pointer or a length of 0 or
  // less) and rewinds the read position.
  void SetBytes(const void* iBytes, int iLength);
  // Copies up to iLength octets from the read position into oBytes and moves past them; answers
  // how many were copied (0 at the end, for a null buffer or a length of 0 or less).
  int ReadBytes(void* oBytes, int iLength);
  // Octets not yet read.
  int GetRemaining() const;

private:
  std::vector<unsigned char> _bytes;
  std::size_t _readPos = 0;
};
