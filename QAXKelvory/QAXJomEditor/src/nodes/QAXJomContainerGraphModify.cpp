/*
 * Refreshes how the catalog container's node looks in the tree. UpdateElem sets icon and depth
 * first, then the marks that depend on the instance's object: the active decoration and the
 * data-management mask. Without an object the node still gets its icon and depth, with decoration
 * 0 and no mask.
 */
#include "QAXJomContainerGraphModify.h"

#include "QAXCatalogNodeLook.h"
#include "QAXDocument.h"
#include "QAXFrmEditor.h"
#include "QAXGraphNode.h"
#include "QAXIDocEnvironment.h"
#include "QAXIGraphNode.h"
#include "QAXILinkableObject.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXKelvoryRegistration.h"
#include "QAXNavigController.h"
#include "QAXNavigInstance.h"
#include "TIE_QAXINavigElement.h"
#include "TIE_QAXINavigModify.h"

QAXKelvoryClass(QAXJomContainerGraphModify, 2, QAXBaseUnknown, "catalogContainer_node");
QAXImplementTIE(QAXINavigElement, QAXJomContainerGraphModify, 7);
QAXImplementTIE(QAXINavigModify, QAXJomContainerGraphModify, 7);

namespace {

// Is the object's document stored in the product-data-management environment?
bool IsInDataManagement(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  QAXIDocEnvironment* environment = document ? document->GetDocEnvironment() : nullptr;
  if (!environment)
    return false;
  // The type is tested on the environment's implementation, so this has to happen before the
  // environment is released.
  QAXBaseUnknown* impl = environment->GetImpl();
  const bool pdm = impl && impl->IsAKindOf("ORVANE5");
  environment->Release();
  return pdm;
}

} // namespace

QAXJomContainerGraphModify::QAXJomContainerGraphModify() = default;

QAXJomContainerGraphModify::~QAXJomContainerGraphModify() = default;

void QAXJomContainerGraphModify::ProcessAfterAction() {}

void QAXJomContainerGraphModify::UpdateElem(QAXNavigInstance* iInstance) {
  QAXIGraphNode* node = GetGraphNode();
  if (!node)
    return;
  node->SetPixmap("I_Catalog");
  if (QAXNavigController* controller = GetController())
    controller->SetDepth(2);
  // This reference is held until the end of the method; a return added further down would have to
  // release it.
  QAXBaseUnknown* object = iInstance ? iInstance->GetReference() : nullptr;
  QAXFrmEditor* editor = qax::kelvory::nodes::WindowEditorOf(node);
  // A node whose tree is not in a frame window is judged against the current editor; if there is
  // none either, IsUIActive answers 0.
  if (!editor)
    editor = QAXFrmEditor::GetCurrentEditor();
  node->SetDecoration(qax::kelvory::nodes::IsUIActive(object, editor));
  if (object && IsInDataManagement(object)) {
    QAXString mask;
    QAXGraphNode::isPixmapNameValid("I_MaskBase", mask);
    // The mask stays empty when the name does not resolve to a pixmap, and the node then gets no
    // mask.
    if (mask.GetLengthInByte() > 0)
      node->AddMask(mask, 0, 0, 1);
  }
  if (object)
    object->Release();
}
