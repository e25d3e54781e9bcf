// A window layout: the frame's current one lists the windows (it owns each from AddWindow on)
// and carries the callback manager on which the frame's events are published
// (EDITOR_ACTIVATED, EDITOR_CLOSE_ENDED ...).
#pragma once

#include <vector>

#include "QAXEventPublisher.h"

class QAXFrmEditor;
class QAXFrmWindow;

// Published on the current layout at the end of every user action of the toolkit's driver.
extern const char* const QAXFRM_CURRENT_COMMAND_END;

class QAXFrmLayout {
public:
  QAXFrmLayout() = default;
  // Lets the windows still listed go, without DeleteWindow (the frame closes them first).
  ~QAXFrmLayout();
  QAXFrmLayout(const QAXFrmLayout&) = delete;
  QAXFrmLayout& operator=(const QAXFrmLayout&) = delete;

  // The frame's layout, without ownership; null without a frame.
  static QAXFrmLayout* GetCurrentLayout();
  // Lives as long as the layout; destroying it removes every subscription made to it.
  QAXEventPublisher* GetCallbackManager() { return &_callbacks; }

  // The layout takes over the creator's reference and makes the window current. Null, or a
  // window already listed, changes nothing.
  void AddWindow(QAXFrmWindow* iWindow);
  // The window last added or made current; null when none is listed.
  QAXFrmWindow* GetCurrentWindow() const { return _current; }
  // A window not listed changes nothing.
  void SetCurrentWindow(QAXFrmWindow* iWindow);
  // The windows listed, in the order they were added; no reference.
  const std::vector<QAXFrmWindow*>& GetWindows() const { return _windows; }

  // Takes the window out of the list without destroying it (QAXFrmWindow::DeleteWindow); the
  // last window left becomes current when it was.
  void RemoveWindow(QAXFrmWindow* iWindow);
  // Closing a listed window: its DeleteWindow, then the layout lets it go (destroyed).
  void CloseWindow(QAXFrmWindow* iWindow);
  // Closes every window of that editor.
  void CloseWindowsOf(QAXFrmEditor* iEditor);
  // Closes every window, the last added first.
  void CloseAllWindows();

private:
  QAXEventPublisher _callbacks;
  std::vector<QAXFrmWindow*> _windows; // one reference each
  QAXFrmWindow* _current = nullptr;
};
