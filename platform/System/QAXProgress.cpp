/*
 * Keeps one handler and its data for the whole process, and calls it synchronously from each
 * report.
 */
#include "QAXProgress.h"

namespace {

QAXProgressHandler gHandler = nullptr;
void* gData = nullptr;

} // namespace

void QAXSetProgressHandler(QAXProgressHandler iHandler, void* iData) {
  gHandler = iHandler;
  gData = iData;
}

void QAXReportProgress(const char* iWhat, long long iCount) {
  // A null iWhat reaches the handler as an empty text, so handlers need not test for it.
  if (gHandler)
    gHandler(iWhat ? iWhat : "", iCount, gData);
}
