// The editor of a catalog document (QAXIEditor on late type "catalog"): one object editor per
// document, made on the first request with a drop source, a drop target and the default command
// "SelectHeader", and forgotten when it reports that it has closed, so that the next request
// makes a new one. The frame owns the editor; the extension only points at it.
#pragma once

#include "QAXEventSubscriber.h"
#include "QAXKelvoryRegistration.h"

class QAXEventPublisher;
class QAXFrmEditor;
class QAXNotification;

class QAXCATALOGDocEditorExt : public QAXEventSubscriber {
  QAXDeclareClass;

public:
  QAXCATALOGDocEditorExt() = default;

  // The document's editor, without a reference; null when the extension extends no document or
  // no application frame runs (nothing would own the editor).
  QAXFrmEditor* GetEditor();

  const char* IsA() const override { return QAXBaseUnknown::IsA(); }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXCATALOGDocEditorExt() override;

private:
  void OnEditorClosed(QAXEventPublisher* iPublisher, QAXNotification* iNotification,
                      void* iClientData, QAXCallbackId iId);
  void ForgetEditor();

  QAXFrmEditor* _Editor = nullptr;
};
