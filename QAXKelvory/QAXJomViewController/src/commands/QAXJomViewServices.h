// View services offered to the host's other libraries.
#pragma once

#include "QAXKelvoryExport.h"

class ExportedByQAXKelvory QAXJomViewServices {
public:
  // The number of query results a view shows at most: 500.
  static int GetQryResVisuLimit();

private:
  QAXJomViewServices() = delete;
};
