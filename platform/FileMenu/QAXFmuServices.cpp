#include "QAXFmuServices.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXDocument.h"

char* QAXFmuServices::GetDocNamefordisplay(QAXDocument* iDocument) {
  if (!iDocument)
    return nullptr;
  const std::string path = iDocument->StorageName().ToUTF8();
  if (path.empty())
    return nullptr;
  char* text = static_cast<char*>(std::malloc(path.size() + 1));
  if (text)
    std::memcpy(text, path.c_str(), path.size() + 1);
  return text;
}
