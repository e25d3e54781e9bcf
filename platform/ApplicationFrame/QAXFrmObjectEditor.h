// The editor of a document of the object modeler: what a document's QAXIEditor extension makes.
// Made with one reference, which the frame takes over when one runs.
#pragma once

#include "QAXFrmEditor.h"

class QAXFrmObjectEditor : public QAXFrmEditor {
public:
  explicit QAXFrmObjectEditor(QAXDocument* iDocument) : QAXFrmEditor(iDocument) {}

  const char* IsA() const override { return "QAXFrmObjectEditor"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXFrmObjectEditor() override = default;
};
