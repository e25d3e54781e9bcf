// What a viewer shows: its representations in order, one reference each, and the selection sets
// attached to it. Made and owned by its viewer.
#pragma once

#include <vector>

class QAX2DIndicator;
class QAXRep;
class QAXViewer;

class QAXViewpoint {
public:
  explicit QAXViewpoint(QAXViewer* iViewer) : _viewer(iViewer) {}
  ~QAXViewpoint();
  QAXViewpoint(const QAXViewpoint&) = delete;
  QAXViewpoint& operator=(const QAXViewpoint&) = delete;

  // Null or a representation already shown adds nothing.
  void AddRep(QAXRep* iRep);
  void RemoveRep(QAXRep* iRep);
  // No reference.
  const std::vector<QAXRep*>& GetReps() const { return _reps; }
  QAXViewer* GetViewer() const { return _viewer; }

  // The indicators made on this viewpoint, told when it goes (no references).
  void AddIndicator(QAX2DIndicator* iIndicator) { _indicators.push_back(iIndicator); }
  void RemoveIndicator(QAX2DIndicator* iIndicator);

private:
  QAXViewer* _viewer;
  std::vector<QAXRep*> _reps;
  std::vector<QAX2DIndicator*> _indicators;
};
