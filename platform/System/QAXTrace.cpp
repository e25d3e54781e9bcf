/*
 * Text streamed into a trace gathers in one pending string until the end-of-line tag makes a line
 * of it for TraceLine, which passes it to the sink and, for an enabled trace with destination
 * STDERR, to stderr. The sink and the value of QAX_TRACE are function-local statics shared by all
 * traces, so they are built on first use, even by a trace used during static initialisation.
 */
#include "QAXTrace.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {
QAXTrace::Sink& TheSink() {
  static QAXTrace::Sink sink;
  return sink;
}
const std::string& Enabled() {
  static const std::string value = [] {
    const char* v = std::getenv("QAX_TRACE");
    return std::string(v ? v : "");
  }();
  return value;
}
} // namespace

QAXTrace::QAXTrace(const char* n, const char* d, int, const char* dest, int)
    : _name(n ? n : ""), _description(d ? d : ""), _destination(dest ? dest : "") {}

QAXTrace::~QAXTrace() = default;

bool QAXTrace::IsEnabled() const {
  // -1 means not asked yet. The answer is kept, so with QAX_TRACE=a,b the trace b splits the list
  // once and stays enabled.
  if (_enabled < 0) {
    _enabled = 0;
    std::stringstream ss(Enabled());
    std::string item;
    while (std::getline(ss, item, ','))
      if (item == "all" || item == _name)
        _enabled = 1;
  }
  return _enabled == 1;
}

void QAXTrace::TraceLine(const QAXUnicodeString& iLine) {
  const char* line = iLine.ConvertToChar();
  if (TheSink())
    TheSink()(_name.c_str(), line);
  if (_destination == "STDERR" && IsEnabled())
    std::fprintf(stderr, "%s: %s\n", _name.c_str(), line);
}

QAXTrace& QAXTrace::operator<<(const QAXUnicodeString& t) {
  _pending += t.ConvertToChar();
  return *this;
}
QAXTrace& QAXTrace::operator<<(const char* t) {
  _pending += t ? t : "";
  return *this;
}
QAXTrace& QAXTrace::operator<<(int v) {
  _pending += std::to_string(v);
  return *this;
}
QAXTrace& QAXTrace::operator<<(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  _pending += buf;
  return *this;
}

bool QAXTrace::IsListened() const {
  return TheSink() || (_destination == "STDERR" && IsEnabled());
}

QAXTrace& QAXTrace::operator<<(QAXTraceEndLineTag) {
  // A line nobody takes is not converted.
  if (!IsListened()) {
    _pending.clear();
    return *this;
  }
  std::string line;
  // The swap empties the pending text before the line goes out, so a sink that writes to this same
  // trace starts a new line.
  line.swap(_pending);
  TraceLine(QAXUnicodeString(line.c_str()));
  return *this;
}

void QAXTrace::SetSink(Sink s) {
  TheSink() = std::move(s);
}
