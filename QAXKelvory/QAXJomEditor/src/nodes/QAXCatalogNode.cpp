/*
 * Draws the tree node of a chapter: decoration, icon and mask. UpdateElem drives it, asking
 * ComputeDecoration for the active state and AddMask for the mark of a foreign feature. GetEditor
 * supplies the editor for that state. Objects obtained from a navigation instance are held by a
 * releasing pointer for the length of each method, so the early returns need no cleanup.
 */
#include "QAXCatalogNode.h"

#include <memory>

#include "QAXCatalogNodeLook.h"
#include "QAXFrmEditor.h"
#include "QAXGraphNode.h"
#include "QAXICatalogChapter.h"
#include "QAXIContainer.h"
#include "QAXIGraphNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXNavigInstance.h"
#include "TIE_QAXINavigElement.h"
#include "TIE_QAXINavigModify.h"

QAXKelvoryClass(QAXCatalogNode, 2, QAXBaseUnknown, "QAXCatalogChapter_node");
QAXImplementTIE(QAXINavigElement, QAXCatalogNode, 7);
QAXImplementTIE(QAXINavigModify, QAXCatalogNode, 7);

namespace {

// Lets std::unique_ptr give back a counted reference instead of deleting the object.
struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const {
    if (iObject)
      iObject->Release();
  }
};
using Held = std::unique_ptr<QAXBaseUnknown, Releaser>;

// The feature container the object lives in, compared by implementation; null for what is no
// feature.
QAXBaseUnknown* FeatureContainerOf(QAXBaseUnknown* iObject) {
  QAXISpecObject_var feature(iObject);
  if (!feature)
    return nullptr;
  QAXIContainer* container = feature->GetFeatContainer();
  if (!container)
    return nullptr;
  // This pointer carries no reference of its own and serves only to be compared.
  QAXBaseUnknown* identity = container->GetImpl();
  container->Release(); // the feature keeps its container
  return identity;
}

} // namespace

QAXCatalogNode::QAXCatalogNode() = default;

QAXCatalogNode::QAXCatalogNode(const QAXCatalogNode& iOther) : QAXNodeExtension(iOther) {}

QAXCatalogNode& QAXCatalogNode::operator=(const QAXCatalogNode& iOther) {
  QAXNodeExtension::operator=(iOther);
  return *this;
}

QAXCatalogNode::~QAXCatalogNode() = default;

void QAXCatalogNode::ProcessAfterAction() {
  // A missing graph node doesn't count as locked: the base class still gets the call.
  QAXIGraphNode* node = GetGraphNode();
  if (node && node->IsActionLocked())
    return;
  QAXNodeExtension::ProcessAfterAction();
}

void QAXCatalogNode::UpdateElem(QAXNavigInstance* iInstance) {
  if (!iInstance)
    return;
  Held object(iInstance->GetReference());
  QAXIGraphNode* node = GetGraphNode();
  // Done before the object is tested, so a node whose object is missing or is no chapter gets its
  // decoration too. ComputeDecoration gives 0 for a missing object.
  if (node)
    node->SetDecoration(ComputeDecoration(iInstance));
  if (!object || !node)
    return;
  QAXICatalogChapter_var chapter(object.get());
  if (!chapter)
    return;
  node->SetPixmap(chapter->IsEndChapter() ? "I_CatalogFamily" : "I_CatalogFolder");
  AddMask(iInstance);
}

int QAXCatalogNode::ComputeDecoration(QAXNavigInstance* iInstance) {
  if (!iInstance)
    return 0;
  Held object(iInstance->GetReference());
  if (!object)
    return 0;
  // The node's own window comes first, so that with several windows open each tree is compared
  // with its own editor. The current editor serves only when the node leads to none.
  QAXFrmEditor* editor = GetEditor();
  if (!editor)
    editor = QAXFrmEditor::GetCurrentEditor();
  return qax::kelvory::nodes::IsUIActive(object.get(), editor);
}

void QAXCatalogNode::AddMask(QAXNavigInstance* iInstance) {
  if (!iInstance)
    return;
  Held object(iInstance->GetReference());
  QAXIGraphNode* node = GetGraphNode();
  // A node without a father has nothing to be compared with and gets no mask. Fathers count from
  // 1.
  if (!object || !node || node->GetFatherCount() < 1)
    return;
  QAXIGraphNode* father = node->GetFather(1);
  if (!father)
    return;
  // Held until the method ends, because fatherInstance is obtained through this element and used
  // on the next line.
  Held element(father->GetTreeElement());
  QAXNavigInstance* fatherInstance =
      element ? static_cast<QAXINavigElement*>(element.get())->GetAssociatedInstance() : nullptr;
  Held fatherObject(fatherInstance ? fatherInstance->GetReference() : nullptr);
  QAXBaseUnknown* own = FeatureContainerOf(object.get());
  // A missing father object is accepted here: it is no feature, gives null, and ends the method
  // below.
  QAXBaseUnknown* fathers = FeatureContainerOf(fatherObject.get());
  // The mask needs two known containers that differ. A chapter in container A under a father in B
  // gets it; under a father in A, or one that is no feature, it does not.
  if (!own || !fathers || own == fathers)
    return;
  QAXString mask;
  // The call fills mask with the usable name; an empty result leaves the node without one.
  QAXGraphNode::isPixmapNameValid("I_CatalogExternalMask", mask);
  if (mask.GetLengthInByte() > 0)
    node->AddMask(mask, 0, 0, 1);
}

QAXViewer* QAXCatalogNode::GetViewer() {
  return qax::kelvory::nodes::ViewerOf(GetGraphNode());
}

QAXFrmEditor* QAXCatalogNode::GetEditor() {
  return qax::kelvory::nodes::WindowEditorOf(GetGraphNode());
}
