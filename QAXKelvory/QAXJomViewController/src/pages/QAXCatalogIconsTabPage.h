// The icons page of the catalog window ("IconsResultTabPage"): a 2D viewer showing the window's
// current query result as a grid of icons, the window's preselection and highlight in it, and a
// contextual menu on the icon under a right-click from which a description is copied to the
// clipboard. It starts no drag and takes no drop.
#pragma once

#include "QAXDlgTabPage.h"
#include "QAXKelvoryExport.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListOfIID.h"

class QAX2DIndicator;
class QAXCSO;
class QAXDlgContextualMenu;
class QAXHSO;
class QAXListPtrQAXFormat;
class QAXNavigation2DViewer;
class QAXPSO;
class QAXPathElement;

class ExportedByQAXKelvory QAXCatalogIconsTabPage : public QAXDlgTabPage {
  QAXDeclareClass;

public:
  // iRoot (may be null) is shown at once through the interface named iAttachInterface.
  QAXCatalogIconsTabPage(QAXDialog* iFather, const QAXString& iName, QAXBaseUnknown* iRoot,
                         const char* iAttachInterface, QAXDialog* iWindow);

  // Shows iRoot (a query result) instead of what was shown; null empties the viewer.
  void SetQueryResult(QAXBaseUnknown* iRoot);
  // The editor's sets, kept with a reference; the PSO and HSO are also shown in the viewer.
  void AttachToCSO(QAXCSO* iCSO);
  void AttachToPSO(QAXPSO* iPSO);
  HRESULT AttachToHSO(QAXHSO* iHSO);
  // Undoes every attachment and lets go of what the page holds; once.
  void CleanUp();
  // Null after CleanUp.
  QAXNavigation2DViewer* GetViewer() const { return _viewer; }

  const char* IsA() const override { return "QAXCatalogIconsTabPage"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXCatalogIconsTabPage() override;

private:
  void OnManipulatorNotification(QAXCommand* iSender, QAXNotification* iNotification, void*);
  void OnCopyItem(QAXCommand* iSender, QAXNotification* iNotification, void* iPath);
  void OnMenuVisibility(QAXCommand* iSender, QAXNotification* iNotification, void*);
  void BuildContextualMenu(QAXDlgContextualMenu* iMenu, QAXPathElement* iPath);
  void CopyToClipboard(QAXBaseUnknown* iObject, const QAXListPtrQAXFormat& iFormats);
  void Attach(QAXBaseUnknown* iRoot);
  void Detach();
  void DetachRootPath();
  void ReframeToViewer();
  void ReleaseMenuPath();

  IID _attachIID{};
  QAXListOfIID _attachIIDs;
  QAXPathElement* _rootPath = nullptr; // one reference
  QAXNavigation2DViewer* _viewer = nullptr;
  QAX2DIndicator* _bgIndicator = nullptr;
  QAX2DIndicator* _previousIndicator = nullptr;
  bool _hadIndicator = false;
  QAXBaseUnknown* _root = nullptr; // one reference
  QAXDialog* _window = nullptr;
  QAXCSO* _cso = nullptr; // one reference each
  QAXPSO* _pso = nullptr;
  QAXHSO* _hso = nullptr;
  QAXPathElement* _menuPath = nullptr;   // the copy item's path, one reference
  QAXDlgContextualMenu* _menu = nullptr; // the menu that holds it
};
