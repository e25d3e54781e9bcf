// The visualisation manager: attaches objects to viewpoints through their QAXIVisu, and
// remembers which object each representation it obtained stands for, so that a pick on a
// representation gives a path of objects.
#pragma once

#include <map>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXListOfIID.h"

class QAXCommand;
class QAXHSO;
class QAXModelIdentificator;
class QAXPSO;
class QAXPathElement;
class QAXRep;
class QAXRepPath;
class QAXViewer;
class QAXViewpoint;

class QAXVisManager {
public:
  // Process-wide; no reference.
  static QAXVisManager* GetVisManager();

  // The viewer whose attach runs, else the last one something was attached to; null when none
  // or when it is gone.
  QAXViewer* GetCurrentViewer() const;

  // The root object's representation (GiveRep of the first interface of iIIDs it answers) added
  // to the viewpoint. E_FAIL when the path is empty or the object answers none of them.
  HRESULT AttachTo(QAXPathElement* iRootPath, QAXViewpoint* iViewpoint, const QAXListOfIID& iIIDs,
                   QAXCommand* iCommand, int, int, int, int, int);
  // Removes what AttachTo added for that path and lets the object's representation go.
  HRESULT DetachFrom(QAXPathElement* iRootPath, QAXViewpoint* iViewpoint, const QAXListOfIID& iIIDs,
                     int);
  HRESULT AttachPSOTo(QAXPSO* iPSO, QAXViewpoint* iViewpoint);
  HRESULT AttachHSOTo(QAXHSO* iHSO, QAXViewpoint* iViewpoint);
  HRESULT DetachPSOFrom(QAXPSO* iPSO, QAXViewpoint* iViewpoint);
  HRESULT DetachHSOFrom(QAXHSO* iHSO, QAXViewpoint* iViewpoint);
  // The number of sets attached to the viewpoint (tests).
  int GetAttachedSetCount(QAXViewpoint* iViewpoint) const;

  // A new representation of the object through its QAXIVisu (one reference), or null.
  QAXRep* BuildRep(const QAXModelIdentificator& iObject);
  // The representation of the path's leaf in the current viewer, or null; no reference.
  QAXRep* FindNextRep(QAXPathElement* iPath);
  HRESULT BuildHighlightLook(QAXRep* iRep, QAXPathElement* iPath, QAXRepPath* oPath);

  // Bookkeeping of representations and the objects they stand for (no references).
  void SetRepObject(QAXRep* iRep, QAXBaseUnknown* iObject);
  void ForgetRep(QAXRep* iRep);
  QAXBaseUnknown* GetRepObject(QAXRep* iRep) const;
  // The path from the attached root down to the object of iPicked (one reference), or null
  // when iPicked is not shown on the viewpoint.
  QAXPathElement* BuildPickedPath(QAXViewpoint* iViewpoint, QAXRep* iPicked) const;
  // The representation shown on the viewpoint that stands for iObject, or null.
  QAXRep* FindRepOfObject(QAXViewpoint* iViewpoint, QAXBaseUnknown* iObject) const;
  // A viewer that goes: its viewpoint's attachments are dropped.
  void ForgetViewer(QAXViewer* iViewer);

private:
  struct Attachment {
    QAXPathElement* path; // one reference
    QAXViewpoint* viewpoint;
    QAXRep* rep;          // held by the object's QAXIVisu and by the viewpoint
    QAXBaseUnknown* visu; // one reference
  };
  std::vector<Attachment> _attachments;
  std::map<QAXRep*, QAXBaseUnknown*> _objects;
  std::map<QAXViewpoint*, std::vector<void*>> _sets;
  QAXViewer* _attaching = nullptr;
  QAXViewer* _last = nullptr;
};
