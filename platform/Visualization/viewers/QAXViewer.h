// A viewer: a widget of the dialog tree that shows representations on its main viewpoint. It
// counts its draws, records the model window it shows (reframing), keeps its indicator and can
// be drawn into a PNG file: a white canvas of its graphic size with the pixel images of its
// representations (bags through their children, texts and other primitives left out).
#pragma once

#include <memory>

#include "QAXDialog.h"

class QAX2DIndicator;
class QAXDlgContextualMenu;
class QAXRep;
class QAXViewpoint;

class QAXViewer : public QAXDialog {
public:
  QAXViewer(QAXDialog* iFather, const QAXString& iName, long iStyle, int iWidth, int iHeight);

  void GetGraphicSize(float& oWidth, float& oHeight) const;
  // The driver's resize.
  void SetGraphicSize(float iWidth, float iHeight);

  QAXViewpoint* GetMain2DViewpoint() const { return _viewpoint.get(); }
  void AddRep(QAXRep* iRep);
  void RemoveRep(QAXRep* iRep);

  void Draw() { ++_draws; }
  int GetDrawCount() const { return _draws; }

  // The visible model window becomes the bounding box of every representation, widened to the
  // viewer's proportions; nothing changes while the viewer shows nothing.
  void Reframe();
  void GetModelWindow(float& oX0, float& oX1, float& oY0, float& oY1) const;

  void SetGraduatedBackground(int iOn) { _graduated = iOn; }
  void SetPreselectModeOn() { _preselect = 1; }
  int GetPreselectMode() const { return _preselect; }

  // The indicator the viewer sends its context clicks to; answers the previous one (no
  // reference is held either way).
  QAX2DIndicator* SetIndicator(QAX2DIndicator* iIndicator, int iPlacement);
  QAX2DIndicator* GetIndicator() const { return _indicator; }
  // Every viewer alive whose indicator iIndicator is gets none.
  static void ForgetIndicator(QAX2DIndicator* iIndicator);
  // The viewer's contextual menu "CtxMenu", made on first use.
  QAXDlgContextualMenu* GetContextualMenu();

  // The picture described above, written as PNG. E_FAIL when the file cannot be written.
  HRESULT SaveImage(const char* iFile) const;

  const char* IsA() const override { return "QAXViewer"; }
  int IsAKindOf(const char* iName) const override;
  void DescribeRows(std::vector<std::string>& oLines) const override;

protected:
  ~QAXViewer() override;
  void DescribeContents(std::string& ioLine) const override;
  void SetModelWindow(float iX0, float iX1, float iY0, float iY1);

private:
  float _width, _height;
  std::unique_ptr<QAXViewpoint> _viewpoint;
  int _draws = 0;
  bool _framed = false;
  float _x0 = 0.f, _x1 = 0.f, _y0 = 0.f, _y1 = 0.f;
  int _graduated = 1;
  int _preselect = 0;
  QAX2DIndicator* _indicator = nullptr;
};
