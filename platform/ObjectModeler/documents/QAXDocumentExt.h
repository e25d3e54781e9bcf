// What every document answers besides itself: its change notifications (QAXIDocEvents), its link
// name (QAXILinkableObject), its alias (QAXIAlias: the display name without extension), its
// unloading (QAXIUnload) and removal (LifeCycleObject, as QAXDocumentServices::Remove).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXEventSubscriber.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;

class QAXDocumentExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCallbackId AddCallback(QAXEventSubscriber* iSubscriber, const char* iEvent,
                            QAXSubscriberMethod iMethod, void* iClientData);
  void RemoveCallback(QAXEventSubscriber* iSubscriber, const char* iEvent);

  QAXDocument* GetDocument();
  HRESULT GetLinkName(_SEQUENCE_octet& oName, int iNamingMode);

  void SetAlias(const QAXUnicodeString& iAlias);
  QAXUnicodeString GetAlias();

  HRESULT Unload();
  HRESULT PrepareUnload();
  HRESULT remove(int iMode);

protected:
  ~QAXDocumentExt() override;

private:
  QAXDocument* Document();
};
