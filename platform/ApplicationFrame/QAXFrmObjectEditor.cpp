/*
 * Answers to its own type name, then defers to QAXFrmEditor.
 */
#include "QAXFrmObjectEditor.h"

#include <cstring>

int QAXFrmObjectEditor::IsAKindOf(const char* iName) const {
  return (iName && std::strcmp(iName, "QAXFrmObjectEditor") == 0) || QAXFrmEditor::IsAKindOf(iName);
}
