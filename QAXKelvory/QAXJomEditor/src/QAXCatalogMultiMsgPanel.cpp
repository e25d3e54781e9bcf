/*
 * Hands a mode to the delayed message command, reached from the current editor context by way of
 * its root publisher, container and parameter factory, and gives up with E_FAIL at the first one
 * missing.
 */
#include "QAXCatalogInternalServices.h"
#include "QAXDelayedMsgCmd.h"
#include "QAXEditorContext.h"
#include "QAXFepRelationFeatureFactory.h"
#include "QAXIContainer.h"
#include "QAXIFepParmFactory.h"
#include "QAXIParmPublisher.h"

HRESULT SetNoMultiMsgPanelMode(int iMode) {
  QAXEditorContext* context = QAXEditorContext::GetCurrent();
  QAXIParmPublisher* root = context ? context->GetRoot() : nullptr;
  if (!root)
    return E_FAIL;
  QAXIContainer_var container = root->GetContainer();
  // Given back before the later checks, so their early returns need no cleanup.
  root->Release();
  QAXIFepParmFactory_var factory(static_cast<QAXIContainer*>(container));
  if (!factory)
    return E_FAIL;
  QAXDelayedMsgCmd* command =
      QAXFepRelationFeatureFactory::GetDelayedMsgCmd(static_cast<QAXIFepParmFactory*>(factory));
  if (!command)
    return E_FAIL;
  command->SetNoMultiMsgPanelMode(iMode);
  return S_OK;
}
