/*
 * Places a separator in a menu, made with style 0 because its constructor takes none, and
 * described by its quoted identifier alone, without title or sensitivity.
 */
#include "QAXDlgSeparatorItem.h"

#include <cstring>

#include "QAXDlgSnapshot.h"

QAXDlgSeparatorItem::QAXDlgSeparatorItem(QAXDialog* iMenu, const QAXString& iIdentifier)
    : QAXDialog(iMenu, iIdentifier, 0) {}

QAXDlgSeparatorItem::~QAXDlgSeparatorItem() = default;

std::string QAXDlgSeparatorItem::DescribeLine() const {
  return "separator " + QAXDlgSnapshot::Quote(GetName().CastToCharPtr());
}

int QAXDlgSeparatorItem::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgSeparatorItem") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
