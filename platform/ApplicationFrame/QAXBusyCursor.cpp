/*
 * Two counters: gAlive rises and falls with the cursors, so nested ones stay busy until the last
 * ends; gShown only grows until reset.
 */
#include "QAXBusyCursor.h"

namespace {

int gAlive = 0;
int gShown = 0;

} // namespace

QAXBusyCursor::QAXBusyCursor() {
  ++gAlive;
  ++gShown;
}

QAXBusyCursor::~QAXBusyCursor() {
  --gAlive;
}

int QAXBusyCursor::IsBusy() {
  return gAlive > 0 ? 1 : 0;
}

int QAXBusyCursor::GetShownCount() {
  return gShown;
}

void QAXBusyCursor::ResetCountForTests() {
  gShown = 0;
}
