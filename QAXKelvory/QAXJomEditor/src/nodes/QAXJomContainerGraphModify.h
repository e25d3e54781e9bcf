// The node extension of the catalog container in the tree (late type "catalogContainer_node"),
// offering QAXINavigElement and QAXINavigModify through TIE adapters. UpdateElem: the icon
// "I_Catalog"; the tree's depth set back to 2; the decoration 1 when the container is the
// editor's UI-active object (the editor found as QAXCatalogNode finds it); the mask "I_MaskBase"
// when the container's document lives in the product-data-management environment ("ORVANE5").
// An action on the container node has no effect.
#pragma once

#include "QAXNodeExtension.h"

class QAXJomContainerGraphModify : public QAXNodeExtension {
  QAXDeclareClass;

public:
  QAXJomContainerGraphModify();

  void ProcessAfterAction() override;
  void UpdateElem(QAXNavigInstance* iInstance) override;

protected:
  ~QAXJomContainerGraphModify() override;
};
