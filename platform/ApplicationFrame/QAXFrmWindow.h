// A window of the application frame: a top dialog of the toolkit showing what an editor edits.
// Made by its creator, it is handed to the current layout (QAXFrmLayout::AddWindow), which owns
// it from then on: closing the window (or its editor) calls DeleteWindow and then destroys it.
// Its widgets take their texts, when no resource path says otherwise, from the catalog its
// GetResourceFilename(0) names.
#pragma once

#include <vector>

#include "QAXDialog.h"

class QAXDlgFrame;
class QAXFrmEditor;
class QAXViewer;

class QAXFrmWindow : public QAXDialog {
  QAXDeclareClass;

public:
  // iEditor is observed, without a reference; it may be null.
  QAXFrmWindow(const QAXString& iName, QAXFrmEditor* iEditor);

  // The editor the window shows, without a reference.
  QAXFrmEditor* GetEditor() const { return _editor; }

  void SetImmersiveUIGranted(int iGranted) { _immersiveUI = iGranted; }
  int GetImmersiveUIGranted() const { return _immersiveUI; }
  // The frame holding the window's viewer, observed; null until set.
  void SetViewerFrame(QAXDlgFrame* iFrame) { _viewerFrame = iFrame; }
  QAXDlgFrame* GetViewerFrame() const { return _viewerFrame; }
  // The window's viewer, observed; null until set.
  void SetViewer(QAXViewer* iViewer) { _viewer = iViewer; }
  QAXViewer* GetViewer() const { return _viewer; }
  void SetBaseName(const QAXUnicodeString& iName) { _baseName = iName; }
  QAXUnicodeString GetBaseName() const { return _baseName; }

  // Takes the window out of the current layout; a window class that overrides it calls it last.
  virtual void DeleteWindow();
  // The message catalog of the window's texts at that level: "QAXFrmWindow" at 0 (and below),
  // "" beyond.
  virtual QAXString GetResourceFilename(int iIndex);

  // Recorded: how often the window read its settings.
  void ReadSettings() { ++_settingsRead; }
  int GetSettingsReadCount() const { return _settingsRead; }
  // Recorded: the viewers made unselectable in the window, in call order (observed).
  void UnsetViewerSelectable(QAXViewer* iViewer) { _unselectable.push_back(iViewer); }
  const std::vector<QAXViewer*>& GetUnselectableViewers() const { return _unselectable; }

  const char* IsA() const override { return "QAXFrmWindow"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXFrmWindow() override;
  QAXString GetTextCatalog() const override;
  void DescribeContents(std::string& ioLine) const override;

private:
  QAXFrmEditor* _editor;
  int _immersiveUI = 0;
  QAXDlgFrame* _viewerFrame = nullptr;
  QAXViewer* _viewer = nullptr;
  std::vector<QAXViewer*> _unselectable;
  QAXUnicodeString _baseName;
  int _settingsRead = 0;
};
