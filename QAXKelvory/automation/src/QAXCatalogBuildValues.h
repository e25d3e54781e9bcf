// The keyword values a build writes into the descriptions of one chapter, by the keywords'
// positions. Each write answers what the description's typed setter answers for the keyword's
// name. While a writer lives, the working directory is taken as fixed (a build changes none).
#pragma once

#include <memory>
#include <vector>

#include "QAXICatalogDescription.h"
#include "QAXUnicodeString.h"

class QAXCatalogBuildValues {
public:
  virtual ~QAXCatalogBuildValues() = default;
  // Starts on the description of a row, before anything else of it is set; it stays bound until
  // the next one (null: none).
  virtual void Bind(QAXICatalogDescription* iDescription) = 0;
  virtual HRESULT SetInteger(int iIndex, int iValue) = 0;
  virtual HRESULT SetDouble(int iIndex, double iValue) = 0;
  virtual HRESULT SetBoolean(int iIndex, unsigned char iValue) = 0;
  virtual HRESULT SetString(int iIndex, const QAXUnicodeString& iValue) = 0;
};

// The writer for keywords named iNames, in the chapter's order.
std::unique_ptr<QAXCatalogBuildValues> MakeBuildValues(std::vector<QAXUnicodeString> iNames);
