// The synchronisation of a description with what it points to (late type
// "QAXCatalogDescription"): an extension without data answering QAXISynchronize and QAXIBreak
// through TIE adapters kept by the description.
//
// A description remembers in "LocalStamp" the time of its target at its last synchronisation
// (the local stamp; a description never synchronised takes its own modification time); the
// target's current time is the pointed stamp; the description is synchronised when both are
// equal to the second.
//
// Synchronize copies, from a pointed description, its name (with a ".k" suffix when the name is
// taken in the chapter), its picture when the description keeps one, then the values of the
// chapter's keywords that the source holds, and stamps the pointed time; from a pointed sub-chapter
// it stamps the chapter's time; for a pointed document it refreshes a stored preview image (keeping
// the old one when no new picture comes); a part-family member reads its values again from its
// design-table row and stamps its family's pointed time (E_FAIL when it has no family). A family
// description is not handled here yet: its synchronisation answers E_NOTIMPL, and a family's
// design-table check is not made. After a synchronisation or a break, the description, its
// sub-chapter (with a redraw of its hierarchy) and its chapter are told of the change.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXTime.h"

class QAXICatalogDescription;
class QAXICatalogDescriptionPrivate;
class QAXISpecObject;

class QAXPevDescriptionSynchronizeExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXPevDescriptionSynchronizeExt() = default;

  // oSynchronized := 0, then 1 when both stamps read and are equal. The result of the last read
  // made (the local stamp first).
  HRESULT IsSynchronized(int& oSynchronized);
  // E_FAIL, nothing changed, when the object is no description feature, points to nothing, or
  // its target cannot be read; the local stamp changes only on success.
  HRESULT Synchronize();
  HRESULT GetLocalStamp(QAXTime& oTime);
  // Nothing is loaded. The zero time and E_FAIL when nothing is pointed or the target is not
  // loaded.
  HRESULT GetPointedStamp(QAXTime& oTime);

  // 1 when there is a link to break (an object name can be read), else 2; S_OK with 1 for an
  // object that is not a description.
  HRESULT GetBreakStatus(int& oStatus);
  // Unlinks the description, its design-table link and its preview link; the result of the
  // unlinking. E_FAIL for an object that is not a description.
  HRESULT Break();

protected:
  ~QAXPevDescriptionSynchronizeExt() override = default;

private:
  QAXICatalogDescription* Description();
  HRESULT ReadPointedStamp(QAXTime& oTime, int iBind);
  HRESULT SynchronizeFromSource(QAXICatalogDescription& iDescription);
  HRESULT SynchronizeWithQueryResult(QAXICatalogDescription& iDescription);
  // The family's members brought in step with its design table's rows.
  HRESULT SynchronizeFamilyWithDesignTable(QAXICatalogDescription& iDescription);
  HRESULT SynchronizeFamilyMember(QAXICatalogDescription& iDescription, QAXISpecObject& iFeature,
                                  QAXICatalogDescriptionPrivate& iPrivate);
  void NotifySynchronized(QAXICatalogDescription& iDescription);
};
