// The two events of a document's QAXIDocEvents: DELETION (a feature is about to be removed) and
// CHANGE (a feature was made or modified).
#pragma once

class QAXDocEvents {
public:
  static const char* const DELETION;
  static const char* const CHANGE;
};
