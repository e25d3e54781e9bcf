/*
 * Remembers the selected tab by page name and looks the page up among the current children at each
 * query, so no page pointer can outlive its page here. Both SetSelectedPage forms end in the index
 * form, which checks the bounds, stores the name and queues the notification on request.
 * GetSelectedPage and the snapshot line go through GetSelectedPageIndex.
 */
#include "QAXDlgTabContainer.h"

#include <cstring>

#include "QAXDlgDelivery.h"
#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"
#include "QAXDlgTabPage.h"

QAXDlgTabContainer::QAXDlgTabContainer(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle) {}

QAXDlgTabContainer::~QAXDlgTabContainer() = default;

std::vector<QAXDlgTabPage*> QAXDlgTabContainer::GetPages() const {
  std::vector<QAXDlgTabPage*> pages;
  for (QAXDialog* child : GetChildren())
    if (auto* page = dynamic_cast<QAXDlgTabPage*>(child))
      pages.push_back(page);
  return pages;
}

int QAXDlgTabContainer::GetSelectedPageIndex() const {
  const std::vector<QAXDlgTabPage*> pages = GetPages();
  // The first match wins, so the lookup needs page names that differ within one container.
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]->GetName() == _selected)
      return static_cast<int>(i);
  // A stored name that no current page bears falls back to index 0; -1 is left for a container
  // without pages.
  return pages.empty() ? -1 : 0;
}

QAXDlgTabPage* QAXDlgTabContainer::GetSelectedPage() const {
  const int index = GetSelectedPageIndex();
  return index < 0 ? nullptr : GetPages()[index];
}

void QAXDlgTabContainer::SetSelectedPage(int iIndex, int iNotify) {
  const std::vector<QAXDlgTabPage*> pages = GetPages();
  if (iIndex < 0 || iIndex >= static_cast<int>(pages.size()))
    return;
  _selected = pages[iIndex]->GetName();
  if (iNotify)
    QAXDlgDelivery::Queue(this, GetTabSelectNotification());
}

void QAXDlgTabContainer::SetSelectedPage(QAXDlgTabPage* iPage, int iNotify) {
  const std::vector<QAXDlgTabPage*> pages = GetPages();
  // A page that is not among the children, null included, matches nothing and leaves the selection
  // alone.
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == iPage)
      SetSelectedPage(static_cast<int>(i), iNotify);
}

QAXNotification* QAXDlgTabContainer::GetTabSelectNotification() {
  return NotificationOfKind(QAXDlgNotification::TabSelect);
}

void QAXDlgTabContainer::DescribeContents(std::string& ioLine) const {
  if (QAXDlgTabPage* page = GetSelectedPage())
    ioLine += " selected=" + QAXDlgSnapshot::Quote(page->GetName().CastToCharPtr());
}

int QAXDlgTabContainer::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgTabContainer") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
