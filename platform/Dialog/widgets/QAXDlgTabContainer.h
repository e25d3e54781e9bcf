// A tab container: its pages are its QAXDlgTabPage children in creation order, counted from 0;
// one is selected (the first until another is). The driver picks a page by name (ChooseTab): the
// page is selected, then the tab-select notification. SetSelectedPage with its notify flag sends
// the same after the current callback.
#pragma once

#include <vector>

#include "QAXDialog.h"

class QAXDlgTabPage;

class QAXDlgTabContainer : public QAXDialog {
public:
  QAXDlgTabContainer(QAXDialog* iFather, const QAXString& iName, long iStyle);

  std::vector<QAXDlgTabPage*> GetPages() const;
  // Null without pages.
  QAXDlgTabPage* GetSelectedPage() const;
  // -1 without pages.
  int GetSelectedPageIndex() const;
  // A page not in the container (or an index out of range) changes nothing and sends nothing.
  void SetSelectedPage(QAXDlgTabPage* iPage, int iNotify = 0);
  void SetSelectedPage(int iIndex, int iNotify = 0);

  QAXNotification* GetTabSelectNotification();

  const char* IsA() const override { return "QAXDlgTabContainer"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgTabContainer() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXString _selected; // by name: the page may go first
};
