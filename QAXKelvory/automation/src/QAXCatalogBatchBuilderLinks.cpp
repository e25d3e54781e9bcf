// The tree of the chapters made by a build: a description named like a chapter of the file
// points at it, and the chapters no description names hang below the first chapter. A link from
// a chapter to itself, or one that would close a cycle of sub-chapters, is not made.
#include <memory>

#include "QAXCatalogBatchBuilder.h"
#include "QAXICatalogDescription.h"
#include "QAXILinkableObject.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace {

// Sub-chapter links made so far, by list position (1-based).
class ChapterLinks {
public:
  explicit ChapterLinks(int iCount) : _children(iCount + 1) {}

  // True when iTo can be reached from iFrom along the links made.
  bool Reaches(int iFrom, int iTo) const {
    std::vector<char> seen(_children.size(), 0);
    std::vector<int> stack{iFrom};
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      if (at == iTo)
        return true;
      if (seen[at])
        continue;
      seen[at] = 1;
      for (int child : _children[at])
        stack.push_back(child);
    }
    return false;
  }
  // A link from iParent to iChild that keeps the links free of cycles.
  bool CanLink(int iParent, int iChild) const {
    return iParent != iChild && !Reaches(iChild, iParent);
  }
  void Link(int iParent, int iChild) { _children[iParent].push_back(iChild); }

private:
  std::vector<std::vector<int>> _children;
};

} // namespace

void QAXCatalogBatchBuilder::LinkChapters() {
  const int count = _chapters.Size();
  // One chapter links to none: a description naming it would point at its own chapter.
  if (count < 2)
    return;
  ChapterLinks links(count);
  std::vector<char> linked(count + 1, 0);
  for (int parent = 1; parent <= count; ++parent) {
    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
        _chapters[parent]->ListDescriptions());
    for (int d = 1; descriptions && d <= descriptions->Size(); ++d) {
      QAXICatalogDescription* description = (*descriptions)[d];
      QAXUnicodeString name;
      if (!description || FAILED(description->GetName(name)))
        continue;
      const auto found = _madeNames.find(name);
      if (found == _madeNames.end() || found->second > count)
        continue;
      const int child = found->second;
      if (!links.CanLink(parent, child))
        continue;
      QAXILinkableObject_var target(_chapters[child]);
      if (!target || FAILED(description->SetObject(target)))
        continue;
      links.Link(parent, child);
      linked[child] = 1;
    }
  }
  for (int child = 2; child <= count; ++child) {
    if (linked[child] || !links.CanLink(1, child))
      continue;
    QAXILinkableObject_var target(_chapters[child]);
    if (!target)
      continue;
    if (QAXICatalogDescription* added = _chapters[1]->AddDescription(target)) {
      added->Release();
      links.Link(1, child);
    }
  }
}
