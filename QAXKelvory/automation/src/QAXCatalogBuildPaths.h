// Paths met by the catalog builder: documents named relative to the catalog, and icon names.
#pragma once

#include <memory>
#include <vector>

#include "QAXUnicodeString.h"

// The path of an existing file for iPath: iPath itself when it exists, else the catalog's
// directory followed by iPath, else each parent directory in turn (up to the root; a bare drive
// is not tried) followed by iPath. When none exists, iPath unchanged, and the report file gets
// "DescriptionReferencedDocumentInvalid.Message" with it. Traces its steps on "PevAUTOTrace".
QAXUnicodeString BuildAbsolutePath(const QAXUnicodeString& iPath,
                                   const QAXUnicodeString& iCatalogPath, unsigned int iReportFd);

// BuildAbsolutePath for the paths of one build: the candidates of a path and the texts traced
// and reported for it are made once, for the last few paths asked. A path found is the build's
// answer for it from then on (the description file is read at one time), traced with the same
// lines; a path not found is searched for again on each call (a file may appear while the build
// runs) and reported each time.
class QAXCatalogBuildReport;

class QAXCatalogBuildPathResolver {
public:
  QAXCatalogBuildPathResolver(const QAXUnicodeString& iCatalogPath, unsigned int iReportFd);
  // Reports through ioReport, among its texts; the report outlives the resolver.
  QAXCatalogBuildPathResolver(const QAXUnicodeString& iCatalogPath,
                              QAXCatalogBuildReport& ioReport);
  ~QAXCatalogBuildPathResolver();
  QAXCatalogBuildPathResolver(const QAXCatalogBuildPathResolver&) = delete;
  QAXCatalogBuildPathResolver& operator=(const QAXCatalogBuildPathResolver&) = delete;

  QAXUnicodeString Resolve(const QAXUnicodeString& iPath);

private:
  struct Plan;
  Plan& PlanOf(const QAXUnicodeString& iPath);

  QAXUnicodeString _catalogPath;
  unsigned int _reportFd = 0;
  QAXCatalogBuildReport* _report = nullptr;
  std::vector<std::unique_ptr<Plan>> _plans;
  std::size_t _nextReplaced = 0;
};

// The file of the host's icon of that name; empty when the host knows no such icon.
QAXUnicodeString CheckPixmapPath(const QAXUnicodeString& iIconName);
