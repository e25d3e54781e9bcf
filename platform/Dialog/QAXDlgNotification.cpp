/*
 * Names the notification kinds of the widgets and answers type questions about them by comparing
 * strings. One class serves them all: an object carries one of the names below, and IsAKindOf
 * tries that name, then the common class name, then the base class.
 */
#include "QAXDlgNotification.h"

#include <cstring>

#include "QAXMetaClass.h"

// System sits below the object modeler: the metaclass of its notification base is made here.
QAXMetaClass* QAXNotification::MetaObject() {
  // Static, so the pointer outlives the call and is handed to fct_RetrieveMetaObject again next
  // time.
  static QAXMetaClass* meta = nullptr;
  return fct_RetrieveMetaObject(meta, "QAXNotification", QAXMetaClass::Implementation,
                                QAXBaseUnknown::MetaObject(), nullptr, "System",
                                sizeof(QAXNotification));
}

// String literals last for the whole run, which the constructor relies on: it stores the pointer
// and copies nothing. The spelling is what IsAKindOf compares, so changing a string changes which
// names a kind answers to.
const char* const QAXDlgNotification::DiaOK = "QAXDlgDiaOKNotification";
const char* const QAXDlgNotification::DiaAPPLY = "QAXDlgDiaAPPLYNotification";
const char* const QAXDlgNotification::DiaCANCEL = "QAXDlgDiaCANCELNotification";
const char* const QAXDlgNotification::WindClose = "QAXDlgWindCloseNotification";
const char* const QAXDlgNotification::TabSelect = "QAXDlgTabSelectNotification";
const char* const QAXDlgNotification::EditModify = "QAXDlgEditModifyNotification";
const char* const QAXDlgNotification::SelectionChange = "QAXDlgSelectionChangeNotification";
const char* const QAXDlgNotification::SpinnerModify = "QAXDlgSpinnerModifyNotification";
const char* const QAXDlgNotification::ComboModify = "QAXDlgComboModifyNotification";
const char* const QAXDlgNotification::ComboSelect = "QAXDlgComboSelectNotification";
const char* const QAXDlgNotification::PushBActivate = "QAXDlgPushBActivateNotification";
const char* const QAXDlgNotification::CheckModify = "QAXDlgCheckModifyNotification";
const char* const QAXDlgNotification::ListSelect = "QAXDlgListSelectNotification";
const char* const QAXDlgNotification::ListActivate = "QAXDlgListActivateNotification";
const char* const QAXDlgNotification::ListColumnActivate = "QAXDlgListColumnActivateNotification";
const char* const QAXDlgNotification::ListResize = "QAXDlgListResizeNotification";
const char* const QAXDlgNotification::MenuVisibility = "QAXDlgMenuVisibilityNotification";
const char* const QAXDlgNotification::MenuIActivate = "QAXDlgMenuIActivateNotification";

int QAXDlgNotification::IsAKindOf(const char* iName) const {
  // The null test must come first, since strcmp may not be given null. A CheckModify object
  // answers 1 to "QAXDlgCheckModifyNotification" and to "QAXDlgNotification"; the name of another
  // kind falls through to the base.
  if (iName && (std::strcmp(iName, _kind) == 0 || std::strcmp(iName, "QAXDlgNotification") == 0))
    return 1;
  return QAXNotification::IsAKindOf(iName);
}
