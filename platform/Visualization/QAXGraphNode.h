// Icon images of the navigation tree, known by name. An icon "<name>" is the file "<name>.png",
// else "<name>.jpg", in the directories of QAXIconPath (":"-separated, in order), then in
// "icons/" of the resource directories. A name that is empty, longer than 255 bytes or holds a
// directory separator names no icon.
#pragma once

#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXPixelImage;

class QAXGraphNode {
public:
  // The icon's file, or an empty text when no icon of that name is known.
  static QAXUnicodeString isPixmapNameValid(const QAXString& iName);
  // The same as 8-bit text in oUsableName.
  static void isPixmapNameValid(const QAXString& iName, QAXString& oUsableName);
  // The icon file read as QAXPixelImage::CreateFromFile does, tagged "icon:" + the file's base
  // name; oStatus (when given) 0 on success, 1 when the file gives no image.
  static QAXPixelImage* GetPixelImageFromFile(const QAXUnicodeString& iFile, int iReadOnly,
                                              int* oStatus);
};
