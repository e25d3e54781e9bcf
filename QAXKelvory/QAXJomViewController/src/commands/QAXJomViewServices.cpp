/*
 * Answers a fixed limit compiled into this library, the same for every caller.
 */
#include "QAXJomViewServices.h"

int QAXJomViewServices::GetQryResVisuLimit() {
  return 500;
}
