// The entry points that start a command of the catalog command library: the command runs and
// ends by itself; what the creation answers is neither kept nor released.
#include <set>

#include "QAXExternalObject.h"
#include "QAXICatalogChapter.h"
#include "QAXJomRunCmd.h"

namespace {

const char* const kCommandLibrary = "QAXJomCommands";

void Start(const char* iCommand, void* iArgument) {
  QAXCreateExternalObject(iCommand, nullptr, kCommandLibrary, iArgument);
}

// Starts iCommand on the implementation of the chapter holding the description; nothing when it
// lies in no chapter.
void StartOnChapter(const char* iCommand, const QAXICatalogDescription_var& iDescription) {
  if (!iDescription)
    return;
  QAXICatalogChapter* chapter = iDescription->GetChapter();
  if (!chapter)
    return;
  Start(iCommand, chapter->GetImpl());
  chapter->Release();
}

// A load mode the command may read whenever it runs: an integer that lives for the process.
const int* LastingLoadMode(int iMode) {
  static std::set<int> modes;
  return &*modes.insert(iMode).first;
}

} // namespace

HRESULT QAXJomRunCmd::RunEditChapterKeywords(const QAXICatalogDescription_var& iDescription) {
  StartOnChapter("QAXJomChapterKeyword", iDescription);
  return S_OK;
}

HRESULT QAXJomRunCmd::RunEditCurrentChapter(const QAXICatalogDescription_var& iDescription) {
  StartOnChapter("QAXJomEditChapter", iDescription);
  return S_OK;
}

HRESULT QAXJomRunCmd::RunEditReferencedChapter(const QAXICatalogDescription_var& iDescription) {
  if (iDescription)
    Start("QAXJomEditChapter", static_cast<QAXICatalogDescription*>(iDescription));
  return S_OK;
}

HRESULT QAXJomRunCmd::RunResolveDescription(const QAXICatalogDescription_var& iDescription) {
  if (iDescription)
    Start("QAXJomOnResolveHdr", iDescription->GetImpl());
  return S_OK;
}

HRESULT QAXJomRunCmd::RunOpenEditorFromDescription(const QAXICatalogDescription_var& iDescription,
                                                   int iLoadMode) {
  if (!iDescription)
    return S_OK;
  void* mode = iLoadMode ? const_cast<int*>(LastingLoadMode(iLoadMode)) : nullptr;
  Start("QAXJomDescriptionLoad", mode);
  return S_OK;
}
