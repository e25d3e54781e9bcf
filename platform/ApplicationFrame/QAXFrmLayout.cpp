/*
 * Owns the listed windows and tracks the current one. AddWindow takes over one reference and
 * CloseWindow drops it, while RemoveWindow only unlists. Closing by editor or closing all goes
 * through CloseWindow.
 */
#include "QAXFrmLayout.h"

#include <algorithm>

#include "QAXApplicationFrame.h"
#include "QAXFrmWindow.h"

const char* const QAXFRM_CURRENT_COMMAND_END = "QAXFRM_CURRENT_COMMAND_END";

QAXFrmLayout::~QAXFrmLayout() {
  for (QAXFrmWindow* window : _windows)
    window->Release();
}

QAXFrmLayout* QAXFrmLayout::GetCurrentLayout() {
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  return frame ? frame->GetLayout() : nullptr;
}

void QAXFrmLayout::AddWindow(QAXFrmWindow* iWindow) {
  if (!iWindow || std::find(_windows.begin(), _windows.end(), iWindow) != _windows.end())
    return;
  _windows.push_back(iWindow);
  _current = iWindow;
}

void QAXFrmLayout::SetCurrentWindow(QAXFrmWindow* iWindow) {
  if (std::find(_windows.begin(), _windows.end(), iWindow) != _windows.end())
    _current = iWindow;
}

void QAXFrmLayout::RemoveWindow(QAXFrmWindow* iWindow) {
  auto found = std::find(_windows.begin(), _windows.end(), iWindow);
  if (found == _windows.end())
    return;
  _windows.erase(found);
  // With A, B and C listed, removing A while it is current makes C current; removing A while B is
  // current leaves B.
  if (_current == iWindow)
    _current = _windows.empty() ? nullptr : _windows.back();
}

void QAXFrmLayout::CloseWindow(QAXFrmWindow* iWindow) {
  if (std::find(_windows.begin(), _windows.end(), iWindow) == _windows.end())
    return;
  // The window's own DeleteWindow may have left it listed: it goes from the list anyway.
  iWindow->DeleteWindow();
  RemoveWindow(iWindow);
  // RemoveWindow releases nothing, so the list's reference is dropped here, after the last use of
  // the window.
  iWindow->Release();
}

void QAXFrmLayout::CloseWindowsOf(QAXFrmEditor* iEditor) {
  // Iterates over a copy, because CloseWindow erases from the member list and would invalidate its
  // iterators.
  std::vector<QAXFrmWindow*> windows = _windows;
  for (QAXFrmWindow* window : windows)
    if (window->GetEditor() == iEditor)
      CloseWindow(window);
}

void QAXFrmLayout::CloseAllWindows() {
  while (!_windows.empty())
    CloseWindow(_windows.back());
}
