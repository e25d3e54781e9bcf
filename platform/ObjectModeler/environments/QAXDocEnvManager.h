// The document environments of the process: "File" and "ORVANE5".
#pragma once

class QAXIDocEnvironment;

class QAXDocEnvManager {
public:
  // One reference on the environment of that name; null for any other name.
  static QAXIDocEnvironment* GetEnvironment(const char* iName);
};
