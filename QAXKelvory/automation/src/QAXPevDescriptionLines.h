// The lines of a description file, each whole whatever its length, its line end included: the
// text up to and including each line end, and the rest of the file after the last one. A line
// ends with a line feed, a carriage return followed by a line feed, or a carriage return alone
// (as old spreadsheets save text). Bytes are kept as they are (a NUL byte stays inside its line).
// The file stays the caller's, who keeps it open while lines are read.
#pragma once

#include <string>

#include "QAXSysTypes.h"

class QAXPevDescriptionLines {
public:
  explicit QAXPevDescriptionLines(unsigned int iFd) : _fd(iFd) {}

  // The next line into oLine: S_OK when it holds at least one byte; E_FAIL, oLine empty, at the
  // end of the file or when the file cannot be read.
  HRESULT Next(std::string& oLine);

private:
  bool Fill();

  unsigned int _fd;
  std::string _buffer;
  std::size_t _start = 0;
  bool _ended = false;
};
