/*
 * Implements a frame window as a parentless dialog that can unlist itself from the layout, names
 * its text catalog and adds its base name to its description.
 */
#include "QAXFrmWindow.h"

#include <cstring>

#include "QAXDictionaryMacros.h"
#include "QAXDlgSnapshot.h"
#include "QAXFrmLayout.h"

QAXImplementClassWithoutCreation(QAXFrmWindow, QAXMetaClass::Implementation, QAXDialog, nullptr,
                                 "ApplicationFrame");

QAXFrmWindow::QAXFrmWindow(const QAXString& iName, QAXFrmEditor* iEditor)
    : QAXDialog(nullptr, iName, 0), _editor(iEditor) {}

QAXFrmWindow::~QAXFrmWindow() = default;

// The layout's reference is not released here, so the window outlives this call until CloseWindow
// drops it.
void QAXFrmWindow::DeleteWindow() {
  if (QAXFrmLayout* layout = QAXFrmLayout::GetCurrentLayout())
    layout->RemoveWindow(this);
}

QAXString QAXFrmWindow::GetResourceFilename(int iIndex) {
  return iIndex <= 0 ? QAXString("QAXFrmWindow") : QAXString();
}

QAXString QAXFrmWindow::GetTextCatalog() const {
  // The cast is needed because GetResourceFilename is not const. If an override gives a null name,
  // the class name from IsA serves as catalog.
  const QAXString catalog = const_cast<QAXFrmWindow*>(this)->GetResourceFilename(0);
  return catalog.IsNull() ? QAXString(IsA()) : catalog;
}

void QAXFrmWindow::DescribeContents(std::string& ioLine) const {
  if (!_baseName.IsEmpty())
    ioLine += " baseName=" + QAXDlgSnapshot::Quote(_baseName.ToUTF8());
}

int QAXFrmWindow::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXFrmWindow") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
