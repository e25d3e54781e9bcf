// Named traces. A trace is enabled when QAX_TRACE (read once, comma-separated) names it or holds
// "all"; an enabled trace with destination "STDERR" writes its lines there. Every line of every
// trace also reaches the test sink when one is set, enabled or not.
#pragma once

#include <functional>
#include <string>

#include "QAXUnicodeString.h"

struct QAXTraceEndLineTag {};
inline constexpr QAXTraceEndLineTag QAXTraceEndLine{};

class QAXTrace {
public:
  QAXTrace(const char* iName, const char* iDescription, int iMode, const char* iDestination,
           int iBufferSize);
  ~QAXTrace();
  QAXTrace(const QAXTrace&) = delete;
  QAXTrace& operator=(const QAXTrace&) = delete;

  void TraceLine(const QAXUnicodeString& iLine);
  QAXTrace& operator<<(const QAXUnicodeString& iText);
  QAXTrace& operator<<(const char* iText);
  QAXTrace& operator<<(int iValue);
  QAXTrace& operator<<(double iValue);
  QAXTrace& operator<<(QAXTraceEndLineTag);

  const char* GetName() const { return _name.c_str(); }
  const char* GetDescription() const { return _description.c_str(); }
  const char* GetDestination() const { return _destination.c_str(); }
  bool IsEnabled() const;
  // Whether a line written now reaches anyone (the test sink, or the destination when enabled):
  // a writer with costly lines may skip them when not.
  bool IsListened() const;

  using Sink = std::function<void(const char* iName, const char* iLine)>;
  static void SetSink(Sink iSink); // an empty function removes it

private:
  std::string _name, _description, _destination;
  std::string _pending;
  mutable signed char _enabled = -1; // IsEnabled, once asked (the setting is read once)
};
