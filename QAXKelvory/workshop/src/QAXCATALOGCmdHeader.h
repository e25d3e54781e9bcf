// A command header of the catalog workshop. A header bound to a kind of chapter (context mode 1:
// not an end chapter, 2: an end chapter, 3: any chapter) follows the chapter of the editor's
// UI-active path: it subscribes to the UI-active-object notification of the current layout and
// becomes available or unavailable at each change; without a chapter in that path it is
// unavailable. Mode 0 keeps the availability the header was made with. Texts come from the
// catalog "QAXCATALOGCmdHeader" first, then from the frame's headers catalog.
#pragma once

#include "QAXCommandHeader.h"
#include "QAXKelvoryRegistration.h"

class QAXEventPublisher;
class QAXNotification;

class QAXCATALOGCmdHeader : public QAXCommandHeader {
  QAXDeclareClass;

public:
  QAXCATALOGCmdHeader(const QAXString& iId, const QAXString& iLibrary, const QAXString& iClass,
                      void* iArgument, int iContextMode, int iState);
  // Refers to the header of that identifier already known; unavailable, context mode 0.
  explicit QAXCATALOGCmdHeader(const QAXString& iId);

  QAXCommandHeader* Clone() override;
  QAXString GetResourceFile(int iLevel) override;
  QAXString GetFrameworkName() override { return "Kelvory"; }

  int GetContextMode() const { return _contextMode; }

  const char* IsA() const override { return "QAXCATALOGCmdHeader"; }
  int IsAKindOf(const char* iName) const override;

  virtual void UIActiveObjectChangedCB(QAXEventPublisher* iPublisher,
                                       QAXNotification* iNotification, void* iClientData,
                                       QAXCallbackId iId);

protected:
  ~QAXCATALOGCmdHeader() override;

private:
  QAXCATALOGCmdHeader(const QAXCATALOGCmdHeader& iOther);

  void SubscribeToUIActiveObject();
  void UpdateAvailability();

  QAXCallbackId _subscription = 0;
  int _contextMode = 0;
};
