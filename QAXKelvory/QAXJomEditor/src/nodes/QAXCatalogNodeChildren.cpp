/*
 * Turns a description into the child shown for it in the tree, and builds the application part of
 * a chapter's label. A description leads to its sub-chapter; with a filter, the sub-chapter runs
 * the query and the result is shown in its place. The references obtained on the way are released
 * here, and the list keeps handles of its own.
 */
#include "QAXCatalogNodeChildren.h"

#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogInternalServices.h"
#include "QAXCatalogReporter.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXINavigateObject.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace qax::kelvory::nodes {

namespace {

// Leaves the caller's reference alone: the list gets a new handle, and the caller still releases
// iChild. With iAsNavigation the handle is made from the object's QAXINavigateObject interface,
// otherwise from the object as given.
void Append(QAXBaseUnknown* iChild, bool iAsNavigation, QAXListValQAXBaseUnknown_var& ioChildren) {
  if (iAsNavigation) {
    QAXINavigateObject_var navigate(iChild);
    ioChildren.Append(QAXBaseUnknown_var(static_cast<QAXINavigateObject*>(navigate)));
  } else {
    ioChildren.Append(QAXBaseUnknown_var(iChild));
  }
}

void WarnNoResult() {
  ReportCatalogMessage("QAXCatalogEditor_msg", "NoDescriptionInChapter.WarningMessage", 3, nullptr,
                       1);
}

} // namespace

void AppendDescriptionChild(QAXICatalogDescription* iDescription, bool iAsNavigation,
                            QAXListValQAXBaseUnknown_var& ioChildren) {
  // A null description, or one without a sub-chapter, adds nothing and gives no warning; the
  // warning is kept for a filter that yields no result.
  if (!iDescription)
    return;
  const QAXUnicodeString filter = iDescription->GetObjectFilter();
  // Only the chapter is needed here: the filter runs below, once.
  QAXICatalogChapter* sub = nullptr;
  if (FAILED(GetSubChapterOnly(iDescription, sub)) || !sub) {
    // A failed call may still have set the pointer, so the reference is given back on this path
    // too.
    if (sub)
      sub->Release();
    return;
  }
  if (filter.IsEmpty()) {
    Append(sub, iAsNavigation, ioChildren);
  } else {
    QAXICatalogQuery_var query(static_cast<QAXBaseUnknown*>(sub));
    // A sub-chapter that can't run queries gives a null result as well, and so ends in the same
    // warning as a query without result.
    QAXICatalogQueryResult* result = !!query ? query->RunQuery(filter, 0) : nullptr;
    if (result) {
      Append(result, iAsNavigation, ioChildren);
      result->Release();
    } else {
      WarnNoResult();
    }
  }
  // Released last, after the query that runs on it, and on both branches.
  sub->Release();
}

// An application whose display name is "Electrical" gives " (Electrical)", with the leading blank,
// so the caller can append it directly to the name. An empty suffix stands for a null chapter, a
// failed read, or an empty application or display name. "None" is skipped only when iSkipNone is
// set; otherwise it is looked up like the others.
QAXUnicodeString ApplicationSuffix(QAXICatalogChapter* iChapter, bool iSkipNone) {
  if (!iChapter)
    return QAXUnicodeString();
  QAXUnicodeString application;
  if (FAILED(iChapter->GetDictionaryType(application)) || application.IsEmpty() ||
      (iSkipNone && application == QAXUnicodeString("None")))
    return QAXUnicodeString();
  QAXUnicodeString display, icon;
  QAXCatalogApplicationServices::GetApplicationInfo(application, display, icon);
  if (display.IsEmpty())
    return QAXUnicodeString();
  return QAXUnicodeString(" (") + display + QAXUnicodeString(")");
}

} // namespace qax::kelvory::nodes
