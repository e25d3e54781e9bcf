// The recorder of the message boxes shown in this process, oldest first, and the answers the
// driver scripted for the next ones. Read by tests and by the host's user-interface runner.
#pragma once

#include <vector>

#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXDialog;

class QAXMessageBoxLog {
public:
  struct Entry {
    QAXString name;
    long style = 0;
    QAXUnicodeString title;
    QAXUnicodeString text;
    // The father when shown, to compare with; it may be gone since (then use fatherName).
    QAXDialog* father = nullptr;
    QAXString fatherName;
    int answer = 0;
  };

  static void Record(const Entry& iEntry);
  static const std::vector<Entry>& GetEntries();

  // The answer of the next box shown that has none scripted yet, in order.
  static void ScriptAnswer(int iAnswer);
  // The first scripted answer, taken; QAXDlgNfyAnswerOK when none waits.
  static int TakeAnswer();

  // Forgets the boxes and the scripted answers.
  static void Clear();
};
