// What every feature answers besides QAXISpecObject and QAXISpecAttrAccess: its link name
// (QAXILinkableObject), its alias (QAXIAlias: the feature name; SetAlias renames it), its time
// (QAXITime and QAXISynchronize: the modification stamp; always in step) and its removal
// (LifeCycleObject).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXTime.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;
class QAXSpecFeature;

class QAXSpecFeatureExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXDocument* GetDocument();
  HRESULT GetLinkName(_SEQUENCE_octet& oName, int iNamingMode);

  void SetAlias(const QAXUnicodeString& iAlias);
  QAXUnicodeString GetAlias();

  HRESULT GetTime(QAXTime& oTime);

  HRESULT IsSynchronized(int& oSynchronized);
  HRESULT Synchronize();
  HRESULT GetLocalStamp(QAXTime& oStamp);
  HRESULT GetPointedStamp(QAXTime& oStamp);

  HRESULT remove(int iMode);

protected:
  ~QAXSpecFeatureExt() override;

private:
  QAXSpecFeature* Feature();
};
