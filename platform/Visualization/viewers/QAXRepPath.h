// A path of representations from a top one down, held without references (the viewer holds
// them): what a highlight look is built along.
#pragma once

#include <vector>

class QAXRep;

class QAXRepPath {
public:
  void AddRep(QAXRep* iRep) {
    if (iRep)
      _reps.push_back(iRep);
  }
  void Empty() { _reps.clear(); }
  int GetSize() const { return (int)_reps.size(); }
  const std::vector<QAXRep*>& GetReps() const { return _reps; }

private:
  std::vector<QAXRep*> _reps;
};
