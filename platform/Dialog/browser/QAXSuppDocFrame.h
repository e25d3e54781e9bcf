// The supporting-document frame of the catalog browser: shows the supporting document of the
// chapter it is given. Headless, it only keeps that chapter (one reference) for readers.
#pragma once

#include "QAXDlgFrame.h"

class QAXSuppDocFrame : public QAXDlgFrame {
public:
  QAXSuppDocFrame(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // Keeps one reference on iChapter and lets the previous one go; null clears.
  void SetCurrentChapter(QAXBaseUnknown* iChapter);
  // The chapter kept, without a reference; null when none.
  QAXBaseUnknown* GetCurrentChapter() const { return _chapter; }

  const char* IsA() const override { return "QAXSuppDocFrame"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXSuppDocFrame() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXBaseUnknown* _chapter = nullptr;
};
