/*
 * Walks the name index for loaded libraries that offer QAXIAddLibrary and lets them add their
 * types. AddLoaded chooses the libraries and remembers them; AddOne goes from type name to object,
 * creator, instance and library interface, and ends quietly at the first step that fails.
 */
#include "QAXKnowledgeLibraries.h"

#include <set>
#include <string>

#include "QAXByNameIndex.h"
#include "QAXIAddLibrary.h"
#include "QAXICreateInstance.h"
#include "QAXLibraryLoader.h"
#include "QAXObject.h"

namespace qax::knowledge::KnowledgeLibraries {

namespace {
void AddOne(const std::string& iTypeName) {
  QAXObject* object = new QAXObject(iTypeName.c_str());
  QAXICreateInstance_var creator(static_cast<QAXBaseUnknown*>(object));
  // The first reference is dropped at once, so the early return below has nothing to give back;
  // creator keeps the object while it is needed.
  object->Release();
  void* made = nullptr;
  if (!creator || FAILED(creator->CreateInstance(&made)) || !made)
    return;
  QAXBaseUnknown* instance = static_cast<QAXBaseUnknown*>(made);
  QAXIAddLibrary_var library(instance);
  instance->Release();
  if (library)
    library->AddLibrary();
}
} // namespace

void AddLoaded() {
  static std::set<std::string> done;
  for (const QAXByNameIndexLine& line : QAXByNameIndex::Lines()) {
    if (line.interfaceName != "QAXIAddLibrary" || done.count(line.library) ||
        !QAXIsLibraryLoaded(line.library.c_str()))
      continue;
    // Marked before AddOne runs: AddLibrary may ask for the dictionary, which leads back here, and
    // the mark stops that inner call from starting the same library again.
    done.insert(line.library);
    AddOne(line.typeName);
  }
}

} // namespace qax::knowledge::KnowledgeLibraries
