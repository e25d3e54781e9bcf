// Whether the resolve command is offered for a chapter or a description.
#include "QAXCatalogInternalServices.h"

#include <memory>

#include "QAXCatalogFamilyCodes.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevNames.h"

namespace {

// The pointer comes back with the reference that QueryInterface added, so the caller must release
// it. Null covers both a null description and one that lacks the private interface.
QAXICatalogDescriptionPrivate* PrivateOf(QAXICatalogDescription* iDescription) {
  void* found = nullptr;
  if (!iDescription ||
      FAILED(iDescription->QueryInterface(IID_QAXICatalogDescriptionPrivate, &found)))
    return nullptr;
  return static_cast<QAXICatalogDescriptionPrivate*>(found);
}

int IsResolvable(QAXICatalogDescription* iDescription) {
  QAXICatalogDescriptionPrivate* description = PrivateOf(iDescription);
  // A null pointer may go in here: IsDescriptionResolvable answers 0 for it, so only the release
  // needs a test.
  const int answer = IsDescriptionResolvable(description);
  if (description)
    description->Release();
  return answer;
}

// An end chapter with at least one resolvable description.
int HoldsResolvable(QAXICatalogChapter* iChapter) {
  if (!iChapter || !iChapter->IsEndChapter())
    return 0;
  // The list is owned here and freed on each return, including the early one inside the loop.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter->ListDescriptions());
  if (!descriptions)
    return 0;
  // The list counts from 1, so Size() itself is a valid index.
  for (int i = 1; i <= descriptions->Size(); ++i)
    if (IsResolvable((*descriptions)[i]))
      return 1;
  return 0;
}

} // namespace

// Works by exclusion: each test that fails ends with 0, and what passes them all is resolvable.
// The caller keeps its reference on iDescription.
int IsDescriptionResolvable(QAXICatalogDescriptionPrivate* iDescription) {
  if (!iDescription)
    return 0;
  int type = 0;
  iDescription->GetFamilyType(type);
  if (type != FamilyInstance)
    return 0;
  int state = 0;
  iDescription->IsResolvedObjectComputed(state);
  if (state != 0)
    return 0;
  QAXCatalogResolutionMode mode{};
  // A failed read may have left something in mode. Resetting it to the zero value, which is not 2,
  // lets the tests go on instead of refusing the description.
  if (FAILED(iDescription->GetResolutionMode(mode)))
    mode = QAXCatalogResolutionMode{};
  if (static_cast<int>(mode) == 2)
    return 0;
  void* found = nullptr;
  if (SUCCEEDED(iDescription->QueryInterface(IID_QAXICatalogDescription, &found)) && found) {
    auto* description = static_cast<QAXICatalogDescription*>(found);
    QAXUnicodeString value;
    const HRESULT hr = description->GetValue(strPevResolveDescription, value);
    description->Release();
    // Only a value that was read and equals "False" refuses. A failed read, or a description
    // without the public interface, falls through to 1.
    if (SUCCEEDED(hr) && value == QAXUnicodeString("False"))
      return 0;
  }
  return 1;
}

int DisplayResolveItem(QAXICatalogChapter* iChapter) {
  return HoldsResolvable(iChapter);
}

int DisplayResolveItem(QAXICatalogDescription* iDescription) {
  // A null description takes this branch too and gets 0 from IsResolvable. One that is no
  // sub-chapter is judged by itself, a sub-chapter by the descriptions it holds.
  if (!iDescription || !iDescription->IsObjectASubchapter())
    return IsResolvable(iDescription);
  QAXICatalogChapter* chapter = nullptr;
  if (FAILED(GetSubChapterOnly(iDescription, chapter)) || !chapter)
    return 0;
  // The answer is worked out before the release, while the reference from GetSubChapterOnly still
  // holds the chapter.
  const int answer = HoldsResolvable(chapter);
  chapter->Release();
  return answer;
}
