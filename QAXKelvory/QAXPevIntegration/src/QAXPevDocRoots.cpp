/*
 * Gives a catalog container its root objects, which are the chapters listed by its factory, and a
 * display name taken from its document. Both are worked out afresh at each call, and the two
 * setters do nothing.
 */
#include "QAXPevDocRoots.h"

#include <cstdlib>
#include <memory>

#include "QAXFmuServices.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXIDocRoots.h"
#include "QAXILinkableObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXPath.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIDocRoots.h"

QAXKelvoryClass(QAXPevDocRoots, 3, QAXBaseUnknown, "catalogContainer");
QAXImplementTIE(QAXIAlias, QAXPevDocRoots, 6);
QAXImplementTIE(QAXIDocRoots, QAXPevDocRoots, 6);

QAXListValQAXBaseUnknown_var* QAXPevDocRoots::GetDocRoots() {
  // Allocated before any test, so a container without factory or chapters gives an empty list
  // rather than null. The list passes to the caller.
  auto* roots = new QAXListValQAXBaseUnknown_var;
  QAXICatalogChapterFactory_var factory(GetImpl());
  if (!factory)
    return roots;
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  if (chapters)
    for (int i = 1; i <= chapters->Size(); ++i)
      roots->Append(QAXBaseUnknown_var((*chapters)[i]));
  return roots;
}

void QAXPevDocRoots::SetRoot(QAXBaseUnknown_var) {}

void QAXPevDocRoots::SetAlias(const QAXUnicodeString&) {}

QAXUnicodeString QAXPevDocRoots::GetAlias() {
  QAXUnicodeString alias("new Catalog");
  QAXILinkableObject_var linkable(GetImpl());
  QAXDocument* document = !linkable ? nullptr : linkable->GetDocument();
  if (!document)
    return alias;
  char* path = QAXFmuServices::GetDocNamefordisplay(document);
  if (!path)
    return alias;
  QAXUnicodeString directory, file;
  if (SUCCEEDED(QAXSplitPathEx(QAXUnicodeString(path), directory, file)))
    alias = file;
  // The path comes as a C buffer to be given back with free on success and failure alike; a failed
  // split leaves the default name.
  std::free(path);
  return alias;
}
