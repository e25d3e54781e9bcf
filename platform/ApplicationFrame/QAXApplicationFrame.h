// The application frame: the one frame of the process, started by the host (or a test) and
// stopped at the end. It holds the current window layout and owns every editor from its creation
// (one reference each) until the editor has closed. Started with a main window, it holds the top
// dialog "MainWindow" of the toolkit, under which message boxes and dialog windows are made.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "QAXString.h"
#include "QAXSysTypes.h"

class QAXDialog;
class QAXDocument;
class QAXFrmEditor;
class QAXFrmLayout;
class QAXFrmWindow;
class QAXIDocumentEdit;

class QAXApplicationFrame {
public:
  // The frame, without ownership; null until Start and again after Stop.
  static QAXApplicationFrame* GetFrame();
  // Makes the frame, its current layout and, when iWithMainWindow is set, its main window.
  // S_FALSE when a frame already runs (nothing changes).
  static HRESULT Start(int iWithMainWindow);
  // Closes every editor still open (its close notification is sent even for a dirty document),
  // then releases the workshop descriptions and destroys the main window with every dialog under
  // it, the layout and the frame. Nothing happens without a frame.
  static void Stop();

  // The top dialog "MainWindow", without a reference; null when started without one.
  QAXDialog* GetMainWindow() const { return _mainWindow; }
  int WasStartedWithMainWindow() const { return _withMainWindow; }
  QAXFrmLayout* GetLayout() const { return _layout.get(); }
  // The application's document window, a top dialog "DocumentWindow" the frame holds (always
  // present). Hidden (visibility 4), documents open no window of their own.
  QAXDialog* GetDocumentWindow() const { return _documentWindow; }

  // The host's "open for editing": the document's editor (QAXIEditor), its QAXIDocumentEdit
  // told of the opening and asked for a window on that editor, the window made current (the
  // frame adds it to the layout when its maker did not), the editor made current, then the
  // document's active path made UI-active. The window without a reference; null when the
  // document has no editor, no QAXIDocumentEdit or makes no window. The document's
  // QAXIDocumentEdit hears NotifyClose once that editor has closed. The editor is taken as the
  // frame owns it, without a reference for the caller (as a catalog's QAXIEditor answers).
  QAXFrmWindow* OpenForEditing(QAXDocument* iDocument);

  // Editors call these: the frame takes over the creation reference, and gives it up once the
  // editor has closed.
  void AdoptEditor(QAXFrmEditor* iEditor);
  void ReleaseEditor(QAXFrmEditor* iEditor);
  // The editors the frame holds, in creation order; no reference.
  const std::vector<QAXFrmEditor*>& GetEditors() const { return _editors; }

  // The name of the current workshop; empty while none is current.
  const QAXString& GetCurrentWorkshop() const { return _currentWorkshop; }
  // Names the current workshop (its activation, or a test).
  void SetCurrentWorkshop(const QAXString& iName) { _currentWorkshop = iName; }
  // Makes the workshop current, made by its factory the first time (QAXWorkshopManager).
  HRESULT ActivateWorkshop(const QAXString& iName);

  QAXApplicationFrame(const QAXApplicationFrame&) = delete;
  QAXApplicationFrame& operator=(const QAXApplicationFrame&) = delete;

private:
  explicit QAXApplicationFrame(int iWithMainWindow);
  ~QAXApplicationFrame();

  int _withMainWindow = 0;
  QAXDialog* _mainWindow = nullptr;     // the maker's reference
  QAXDialog* _documentWindow = nullptr; // the maker's reference
  // The document edits to tell of their editor's closing, one reference each.
  std::vector<std::pair<QAXFrmEditor*, QAXIDocumentEdit*>> _edits;
  std::unique_ptr<QAXFrmLayout> _layout;
  std::vector<QAXFrmEditor*> _editors; // one reference each
  QAXString _currentWorkshop;
};
