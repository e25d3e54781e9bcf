#include "QAXFrmLayout.h"

#include "QAXApplicationFrame.h"

QAXFrmLayout* QAXFrmLayout::GetCurrentLayout() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  return frame ? frame->GetLayout() : nullptr;
}
