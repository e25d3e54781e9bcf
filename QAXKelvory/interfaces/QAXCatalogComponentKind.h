// Kind of the object a description points to, as stored in its "ComponentKind".
#pragma once

enum COMPONENT_KINDOF : int {
  COMPONENT_DOCUMENT = 0,         // a whole document
  COMPONENT_FEATURE = 1,          // an object inside a document
  COMPONENT_UNSET = 2,            // nothing is pointed
  COMPONENT_MODEL_OR_LIBRARY = 3, // a "model" or "library" document, or one named so
  COMPONENT_DESCRIPTION = 4       // another catalog description
};
