// Icon images of the navigation tree, known by name. An icon "<name>" is the file "<name>.png",
// else "<name>.jpg", in the directories of QAXIconPath (":"-separated, in order), then in
// "icons/" of the resource directories. A name that is empty, longer than 255 bytes or holds a
// directory separator names no icon.
#pragma once

#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXGraphNode {
public:
  // The icon's file, or an empty text when no icon of that name is known.
  static QAXUnicodeString isPixmapNameValid(const QAXString& iName);
  // The same as 8-bit text in oUsableName.
  static void isPixmapNameValid(const QAXString& iName, QAXString& oUsableName);
};
