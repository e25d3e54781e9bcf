#include "QAXCatalogBuildPaths.h"

#include <string>

#include "QAXCatalogBuildReport.h"
#include "QAXGraphNode.h"
#include "QAXPath.h"
#include "QAXPevAUTOTrace.h"

namespace {

QAXUnicodeString WithoutTrailingSeparator(const QAXUnicodeString& iDir) {
  int length = iDir.GetLengthInChar();
  while (length > 0 && (iDir[length - 1] == u'/' || iDir[length - 1] == u'\\'))
    --length;
  return iDir.SubString(0, length);
}

// A bare drive ("C:"): its first ":" is its last character.
bool IsBareDrive(const QAXUnicodeString& iDir) {
  const int colon = iDir.SearchSubString(QAXUnicodeString(":"));
  return colon >= 0 && colon == iDir.GetLengthInChar() - 1;
}

// Kept the same as long as a build resolves paths, and not more: a build with a document of its
// own on every row would keep them all.
constexpr std::size_t KeptPlans = 8;

} // namespace

// What resolving a path traces and tries, made without asking the file system. Candidate 0 is
// the path as given, then the catalog's directory and each parent's.
struct QAXCatalogBuildPathResolver::Plan {
  QAXUnicodeString path;
  std::vector<QAXUnicodeString> candidates;
  std::vector<std::string> native;    // per candidate: as the file system is asked about it
  std::vector<std::string> tried;     // per candidate from 1: its "Path calcule" line
  std::vector<std::string> foundLine; // per candidate from 1: its "Path Calcule" line
  std::vector<std::string> lastLine;  // per candidate: the closing line with it as result
  std::string opening, given, givenExists, givenMissing, climbEnd, keptLine;
  QAXUnicodeString notFound; // the report's text
  // The candidate found, kept for the rest of the build; none yet while it is missing.
  std::size_t found = 0;
  bool known = false;
};

QAXCatalogBuildPathResolver::QAXCatalogBuildPathResolver(const QAXUnicodeString& iCatalogPath,
                                                         unsigned int iReportFd)
    : _catalogPath(iCatalogPath), _reportFd(iReportFd) {}

QAXCatalogBuildPathResolver::QAXCatalogBuildPathResolver(const QAXUnicodeString& iCatalogPath,
                                                         QAXCatalogBuildReport& ioReport)
    : _catalogPath(iCatalogPath), _report(&ioReport) {}

QAXCatalogBuildPathResolver::~QAXCatalogBuildPathResolver() = default;

QAXCatalogBuildPathResolver::Plan&
QAXCatalogBuildPathResolver::PlanOf(const QAXUnicodeString& iPath) {
  for (std::unique_ptr<Plan>& plan : _plans)
    if (plan->path == iPath)
      return *plan;
  auto plan = std::make_unique<Plan>();
  const std::string path = iPath.ToUTF8();
  plan->path = iPath;
  plan->opening = "--> BuildAbsolutePath";
  plan->given =
      "    FromGivenPath = " + path + " WithCurrentCatalogPath = " + _catalogPath.ToUTF8();
  plan->givenExists = "    FromGivenPath = " + path + " = fichier existant ";
  plan->givenMissing = "    FromGivenPath = " + path + " = fichier inexistant";
  plan->keptLine = "     Tant pis on garde le path initial = " + path;
  auto add = [&](const QAXUnicodeString& iCandidate) {
    const std::string text = iCandidate.ToUTF8();
    plan->candidates.push_back(iCandidate);
    plan->native.push_back(QAXNativePath(iCandidate));
    plan->tried.push_back("    Path calcule    = " + text);
    plan->foundLine.push_back("    Path Calcule = " + text + " = fichier existant ");
    plan->lastLine.push_back("<-- BuildAbsolutePath : BuildPath = " + text);
  };
  plan->candidates.push_back(iPath);
  plan->native.push_back(QAXNativePath(iPath));
  plan->tried.emplace_back();
  plan->foundLine.emplace_back();
  plan->lastLine.push_back("<-- BuildAbsolutePath : BuildPath = " + path);
  QAXUnicodeString dir = GetPath(_catalogPath);
  add(dir + iPath);
  for (;;) {
    const QAXUnicodeString parent = GetPath(WithoutTrailingSeparator(dir));
    if (parent.IsEmpty() || parent.GetLengthInChar() >= dir.GetLengthInChar()) {
      plan->climbEnd = " Remontee Unix terminee !";
      break;
    }
    if (IsBareDrive(parent)) {
      plan->climbEnd = " Remontee NT terminee !";
      break;
    }
    dir = parent;
    add(dir + iPath);
  }
  plan->notFound =
      QAXCatalogBuildReport::Message("DescriptionReferencedDocumentInvalid.Message", {iPath});
  if (_plans.size() < KeptPlans) {
    _plans.push_back(std::move(plan));
    return *_plans.back();
  }
  std::unique_ptr<Plan>& replaced = _plans[_nextReplaced];
  _nextReplaced = (_nextReplaced + 1) % KeptPlans;
  replaced = std::move(plan);
  return *replaced;
}

QAXUnicodeString QAXCatalogBuildPathResolver::Resolve(const QAXUnicodeString& iPath) {
  Plan& plan = PlanOf(iPath);
  QAXTrace& trace = QAXQAXPevAUTOTrace;
  // Asked once per path: every line is written while anyone listens, none otherwise.
  const bool traced = trace.IsListened();
  if (plan.known && !traced)
    return plan.candidates[plan.found];
  auto line = [&](const char* iText) {
    if (traced)
      trace << iText << QAXTraceEndLine;
  };
  // A path found once is not searched for again; its search is traced as it went.
  auto exists = [&](std::size_t iAt) {
    return plan.known ? iAt == plan.found : ExistNativeName(plan.native[iAt]) != 0;
  };
  line(plan.opening.c_str());
  line(plan.given.c_str());
  std::size_t found = 0;
  if (exists(0)) {
    line(plan.givenExists.c_str());
  } else {
    line(plan.givenMissing.c_str());
    std::size_t at = 1;
    line(plan.tried[at].c_str());
    bool there = exists(at);
    while (!there) {
      line("                    = fichier inexistant");
      if (at + 1 >= plan.candidates.size()) {
        line(plan.climbEnd.c_str());
        break;
      }
      ++at;
      line(plan.tried[at].c_str());
      if (exists(at)) {
        line("                    = fichier existant");
        there = true;
      }
    }
    if (there) {
      line(plan.foundLine[at].c_str());
      found = at;
    } else {
      line("Fichier non trouve");
      line(plan.keptLine.c_str());
      if (_report)
        _report->Append(plan.notFound);
      else
        QAXCatalogBuildReport::WriteTo(_reportFd, plan.notFound);
      line(plan.lastLine[0].c_str());
      return plan.candidates[0];
    }
  }
  plan.found = found;
  plan.known = true;
  line(plan.lastLine[found].c_str());
  return plan.candidates[found];
}

QAXUnicodeString BuildAbsolutePath(const QAXUnicodeString& iPath,
                                   const QAXUnicodeString& iCatalogPath, unsigned int iReportFd) {
  return QAXCatalogBuildPathResolver(iCatalogPath, iReportFd).Resolve(iPath);
}

QAXUnicodeString CheckPixmapPath(const QAXUnicodeString& iIconName) {
  return QAXGraphNode::isPixmapNameValid(QAXString(iIconName.ToUTF8()));
}
