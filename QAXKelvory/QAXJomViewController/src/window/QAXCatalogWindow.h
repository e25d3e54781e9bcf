// The document window of a catalog: the navigation tree on the left; on the right a search area
// (the filter from user-interface level 7 on, an inert standard search below it), the result
// pages (reference table, result table, icons, generative table, the first and last from level 7
// on) and the supporting-document frame.
//
// The window shows one result at a time: the current result, set by a chapter activation, and,
// while a filter is applied, the filtered result made from it. Only the selected page is filled;
// the others are filled when they are selected (the icons view is emptied whenever it is not
// the selected page). It follows the editor's UI-active object and the model events of the
// chapter it shows. The widgets belong to the window's dialog tree; the window keeps plain
// pointers to them.
#pragma once

#include "QAXFrmWindow.h"
#include "QAXICatalogQueryResult.h"
#include "QAXKelvoryExport.h"
#include "QAXKelvoryRegistration.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXCSO;
class QAXCatalogIconsTabPage;
class QAXDlgTabContainer;
class QAXDlgTabPage;
class QAXHSO;
class QAXJomFrameGenerativeTable;
class QAXJomFrameQuery;
class QAXJomFrameReferenceTable;
class QAXJomQueryResultTableFrame;
class QAXNavigBox;
class QAXPSO;
class QAXSuppDocFrame;

// The catalog user-interface level: 7, or the number that CATALOG_UI_LEVEL holds (0 when it is
// no number); read on the first call and kept for the process.
ExportedByQAXKelvory int GetCatalogVersion();

class ExportedByQAXKelvory QAXCatalogWindow : public QAXFrmWindow {
  QAXDeclareClass;

public:
  // The window named iName on the editor, with iRoot as the tree's root. The editor must be
  // given: the window takes its selection sets.
  QAXCatalogWindow(const QAXString& iName, QAXBaseUnknown* iRoot, QAXFrmEditor* iEditor);

  // Lowers a tree depth of 2 to 1 (after the window is laid out); 5 stays.
  void UpdateDepth();
  int GetDepth() const;

  // Takes down what the window holds on the model and the layout, then the base window's part.
  void DeleteWindow() override;
  // A copy on the same root and editor, showing the current result, titled with the root's
  // alias and added to the current layout; null without tree or root.
  virtual QAXFrmWindow* DuplicateWindow();
  // "QAXCatalogWindow" at 0 and below, the base window's entry iIndex - 1 above.
  QAXString GetResourceFilename(int iIndex) override;

  // Shows iResult as the current result (null: nothing); with iKeepSelection the tables select
  // again what they had selected.
  void OnChapterActivation(const QAXICatalogQueryResult* iResult, int iKeepSelection);

  // Notification and layout callbacks.
  void OnApplyFilter(QAXCommand* iSender, QAXNotification* iNotification, void* iData);
  void OnChangeTabPage(QAXCommand* iSender, QAXNotification* iNotification, void* iData);
  void OnUIActiveObjectChanged(QAXEventPublisher* iPublisher, QAXNotification* iNotification,
                               void* iData, QAXCallbackId iId);
  void RefreshGraph(QAXEventPublisher* iPublisher, QAXNotification* iNotification, void* iData,
                    QAXCallbackId iId);
  void ModelModifiedCB(QAXEventPublisher* iPublisher, QAXNotification* iNotification, void* iData,
                       QAXCallbackId iId);

  // One page each, filled with iResult when it is the selected page.
  void FillReference(const QAXICatalogQueryResult* iResult, int iKeepSelection);
  void FillTable(const QAXICatalogQueryResult* iResult, int iKeepSelection);
  void FillIcons(const QAXICatalogQueryResult* iResult, int iKeepSelection);
  void FillData(const QAXICatalogQueryResult* iResult, int iKeepSelection);

  // What the window shows, without a reference; null when nothing.
  QAXICatalogQueryResult* GetCurrentResult() const;
  QAXICatalogQueryResult* GetFilteredResult() const;
  QAXUnicodeString GetLastQuery() const;

  const char* IsA() const override { return "QAXCatalogWindow"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXCatalogWindow() override;

private:
  void BuildFrames();
  void BuildGraph(QAXBaseUnknown* iRoot);
  void BuildSearch();
  void BuildResultPages();
  void Subscribe();
  void Unsubscribe();
  void FillPages(const QAXICatalogQueryResult* iResult, int iKeepSelection);
  // Subscribes ModelModifiedCB to the chapter's model events, or removes that subscription.
  void WatchChapter(QAXBaseUnknown* iChapter, bool iWatch);
  QAXDlgTabPage* SelectedPage() const;
  QAXDialog* CreateTitledFrame(QAXDialog* iFather, const QAXString& iName);

  QAXNavigBox* _GraphNavigBox = nullptr;
  QAXJomFrameQuery* _FilterFrame = nullptr;
  QAXDlgTabContainer* _ResultTabContainer = nullptr;
  QAXDlgTabPage* _ReferencePage = nullptr;
  QAXDlgTabPage* _TablePage = nullptr;
  QAXDlgTabPage* _GenerativePage = nullptr;
  QAXCatalogIconsTabPage* _IconsPage = nullptr;
  QAXJomQueryResultTableFrame* _TableFrame = nullptr;
  QAXJomFrameReferenceTable* _ReferenceFrame = nullptr;
  QAXJomFrameGenerativeTable* _GenerativeFrame = nullptr;
  QAXICatalogQueryResult* _InitialListOfDescr = nullptr;  // one reference
  QAXICatalogQueryResult* _FilteredListOfDescr = nullptr; // one reference
  QAXUnicodeString _LastQuery;
  QAXCSO* _cso = nullptr; // one reference each
  QAXPSO* _pso = nullptr;
  QAXHSO* _hso = nullptr;
  QAXBaseUnknown_var _UIActiveObject;
  QAXSuppDocFrame* _SuppDocFrame = nullptr;
  int _Depth = 2;

  // The dialog tree's frames the window lays out.
  QAXDialog* _GlobalFrame = nullptr;
  QAXDialog* _GraphFrame = nullptr;
  QAXDialog* _RightFrame = nullptr;
  QAXDialog* _SearchFrame = nullptr;
  QAXDialog* _ResultFrame = nullptr;
  // The chapter whose model events the window hears, one reference (null: none).
  QAXBaseUnknown* _watchedChapter = nullptr;
  bool _subscribed = false;
};
