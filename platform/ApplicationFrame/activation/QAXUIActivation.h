// The frame's side of UI activation, run when an editor's UI-active path changes (before the
// editor announces the change, so that what the activation made is up to date then): the first
// object of the path, going up from the leaf, that answers QAXIUIActivate names the workshop to
// make current (an empty name keeps the current workshop) and the default command; then that
// object's in-place site, when it has one, hears OnUIActivate. Only the current editor (or any
// editor while none is current) changes the frame's workshop.
#pragma once

#include "QAXString.h"

class QAXFrmEditor;
class QAXPathElement;

class QAXUIActivation {
public:
  static void Run(QAXFrmEditor* iEditor, QAXPathElement* iPath);

  // The default command named by the last UI activation that named one; "" before any, and again
  // once the frame stopped.
  static const QAXString& GetDefaultCommand();
  static void Reset();
};
