// The application frame: the one frame of the process, started by the host (or a test) and
// stopped at the end. It holds the current window layout and owns every editor from its creation
// (one reference each) until the editor has closed.
//
// There is no dialog toolkit yet: the frame has no main window, and a message box is shown only
// through a hook that the toolkit (or a test) installs.
#pragma once

#include <memory>
#include <vector>

#include "QAXString.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDialog;
class QAXFrmEditor;
class QAXFrmLayout;

// How a message box looks.
enum QAXFrmMessageStyle { QAXFrmMessageError = 1, QAXFrmMessageWarning, QAXFrmMessageInformation };

// Shows a blocking message box under iParent and returns when the user has closed it.
using QAXFrmMessageBoxHook = HRESULT (*)(QAXDialog* iParent, const QAXString& iName,
                                         QAXFrmMessageStyle iStyle, const QAXUnicodeString& iText,
                                         const QAXUnicodeString& iTitle);

class QAXApplicationFrame {
public:
  // The frame, without ownership; null until Start and again after Stop.
  static QAXApplicationFrame* GetFrame();
  // Makes the frame and its current layout. S_FALSE when a frame already runs (nothing changes).
  // iWithMainWindow is kept for the toolkit: without one there is no main window either way.
  static HRESULT Start(int iWithMainWindow);
  // Closes every editor still open (its close notification is sent even for a dirty document),
  // then releases the workshop descriptions and destroys the layout and the frame. Nothing happens
  // without a frame.
  static void Stop();

  // The top dialog "MainWindow"; null while no dialog toolkit exists.
  QAXDialog* GetMainWindow() const { return nullptr; }
  int WasStartedWithMainWindow() const { return _withMainWindow; }
  QAXFrmLayout* GetLayout() const { return _layout.get(); }

  // The box hook; null removes it. Kept across Start and Stop.
  static void SetMessageBoxHook(QAXFrmMessageBoxHook iHook);
  // The hook's answer; E_NOTIMPL (nothing shown) without a hook.
  HRESULT DisplayBlocked(QAXDialog* iParent, const QAXString& iName, QAXFrmMessageStyle iStyle,
                         const QAXUnicodeString& iText, const QAXUnicodeString& iTitle);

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

  QAXApplicationFrame(const QAXApplicationFrame&) = delete;
  QAXApplicationFrame& operator=(const QAXApplicationFrame&) = delete;

private:
  explicit QAXApplicationFrame(int iWithMainWindow);
  ~QAXApplicationFrame();

  int _withMainWindow = 0;
  std::unique_ptr<QAXFrmLayout> _layout;
  std::vector<QAXFrmEditor*> _editors; // one reference each
  QAXString _currentWorkshop;
};
