/*
 * Finds icon files by name and loads an icon file as a tagged image. Both isPixmapNameValid
 * overloads share FindIcon, which searches anew on each call and keeps no result. Loading does no
 * search: GetPixelImageFromFile takes a path, such as the one found by name.
 */
#include "QAXGraphNode.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXPath.h"
#include "QAXPixelImage.h"
#include "QAXResourcePath.h"

namespace {

bool IsIconName(const char* iName) {
  const std::size_t length = std::strlen(iName);
  return length > 0 && length <= 255 && !std::strchr(iName, '/') && !std::strchr(iName, '\\');
}

std::string FindIcon(const char* iName) {
  if (!iName || !IsIconName(iName))
    return std::string();
  // The extension is the outer loop, so a .png in the last place searched wins over a .jpg in the
  // first.
  for (const char* extension : {".png", ".jpg"}) {
    const std::string file = std::string(iName) + extension;
    if (const char* list = std::getenv("QAXIconPath")) {
      std::string dirs(list);
      std::size_t start = 0;
      // The bound is inclusive and the last piece ends the loop: in "/a:/b" the pieces start at 0
      // and 3, then start becomes 6, past the size 5.
      while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
          end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        // An empty piece would make the candidate a file of the root directory.
        if (!dir.empty()) {
          const std::string candidate = dir + "/" + file;
          if (QAXIsRegularFile(QAXUnicodeString(candidate.c_str())))
            return candidate;
        }
        start = end + 1;
      }
    }
    std::string found;
    if (SUCCEEDED(QAXFindResource(("icons/" + file).c_str(), found)))
      return found;
  }
  return std::string();
}

} // namespace

QAXUnicodeString QAXGraphNode::isPixmapNameValid(const QAXString& iName) {
  return QAXUnicodeString(FindIcon(iName).c_str());
}

void QAXGraphNode::isPixmapNameValid(const QAXString& iName, QAXString& oUsableName) {
  oUsableName = QAXString(FindIcon(iName).c_str());
}

QAXPixelImage* QAXGraphNode::GetPixelImageFromFile(const QAXUnicodeString& iFile, int iReadOnly,
                                                   int* oStatus) {
  QAXPixelImage* image = QAXPixelImage::CreateFromFile(iFile, iReadOnly);
  if (oStatus)
    *oStatus = image ? 0 : 1;
  if (!image)
    return nullptr;
  std::string name = iFile.ToUTF8();
  const std::size_t slash = name.find_last_of('/');
  if (slash != std::string::npos)
    name.erase(0, slash + 1);
  // Sought once the directories are cut, so a dot in one of them cannot count: "/i.d/part.v2.png"
  // gives "part.v2".
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos)
    name.erase(dot);
  image->SetSourceTag(QAXUnicodeString(("icon:" + name).c_str()));
  return image;
}
