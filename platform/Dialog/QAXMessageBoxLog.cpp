/*
 * Keeps one process-wide log with two independent lists: boxes recorded in order, and answers
 * consumed first in, first out. Callers reach both through TheLog.
 */
#include "QAXMessageBoxLog.h"

#include <deque>

#include "QAXDlgNotify.h"

namespace {

struct Log {
  std::vector<QAXMessageBoxLog::Entry> entries;
  std::deque<int> answers;
};

Log& TheLog() {
  // Built on first use, so it is ready even for a call made during static initialisation.
  static Log log;
  return log;
}

} // namespace

void QAXMessageBoxLog::Record(const Entry& iEntry) {
  TheLog().entries.push_back(iEntry);
}

const std::vector<QAXMessageBoxLog::Entry>& QAXMessageBoxLog::GetEntries() {
  return TheLog().entries;
}

void QAXMessageBoxLog::ScriptAnswer(int iAnswer) {
  TheLog().answers.push_back(iAnswer);
}

int QAXMessageBoxLog::TakeAnswer() {
  auto& answers = TheLog().answers;
  if (answers.empty())
    return QAXDlgNfyAnswerOK;
  // Copied before pop_front destroys the element.
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void QAXMessageBoxLog::Clear() {
  TheLog().entries.clear();
  TheLog().answers.clear();
}
