/*
 * Holds one counted reference to the current chapter, and reports in the snapshot only whether
 * there is one. The destructor drops the reference through the same setter.
 */
#include "QAXSuppDocFrame.h"

#include <cstring>

QAXSuppDocFrame::QAXSuppDocFrame(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDlgFrame(iFather, iName, iStyle) {}

QAXSuppDocFrame::~QAXSuppDocFrame() {
  SetCurrentChapter(nullptr);
}

void QAXSuppDocFrame::SetCurrentChapter(QAXBaseUnknown* iChapter) {
  // The new chapter gains its reference before the old one loses its own, so setting the same
  // chapter again cannot destroy it midway.
  if (iChapter)
    iChapter->AddRef();
  if (_chapter)
    _chapter->Release();
  _chapter = iChapter;
}

void QAXSuppDocFrame::DescribeContents(std::string& ioLine) const {
  ioLine += _chapter ? " chapter=set" : " chapter=none";
}

int QAXSuppDocFrame::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXSuppDocFrame") == 0)
    return 1;
  return QAXDlgFrame::IsAKindOf(iName);
}
