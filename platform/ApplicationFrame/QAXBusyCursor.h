// The busy state of the frame while a long operation runs: shown from the construction of the
// first cursor alive to the destruction of the last. Counted for tests.
#pragma once

class QAXBusyCursor {
public:
  QAXBusyCursor();
  ~QAXBusyCursor();
  QAXBusyCursor(const QAXBusyCursor&) = delete;
  QAXBusyCursor& operator=(const QAXBusyCursor&) = delete;

  // 1 while a cursor is alive.
  static int IsBusy();
  // How many cursors were made since the last reset.
  static int GetShownCount();
  static void ResetCountForTests();
};
