#include "QAXPevChapterParmPublisher.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXINavigateObject.h"
#include "QAXIParmPublisher.h"
#include "QAXIParmValuator.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "TIE_QAXIParmPublisher.h"
#include "TIE_QAXIParmValuator.h"

QAXKelvoryClass(QAXPevChapterParmPublisher, 2, QAXBaseUnknown, "QAXCatalogChapter");
QAXImplementTIE(QAXIParmPublisher, QAXPevChapterParmPublisher, 6);
QAXImplementTIE(QAXIParmValuator, QAXPevChapterParmPublisher, 6);

namespace {

// The publishers being walked by GetAllChildren, outermost first (the model runs on one thread).
// The outermost walk owns the path; only a plain pointer to it is kept. No thread-local storage:
// the library is loaded and unloaded at run time, and a thread-local block would outlive it.
std::vector<QAXBaseUnknown*>* tWalked = nullptr;

class Walking {
public:
  explicit Walking(QAXBaseUnknown* iPublisher) {
    if (!tWalked) {
      tWalked = &_path;
      _outermost = true;
    }
    tWalked->push_back(iPublisher);
  }
  ~Walking() {
    tWalked->pop_back();
    if (_outermost)
      tWalked = nullptr;
  }
  Walking(const Walking&) = delete;
  Walking& operator=(const Walking&) = delete;

  static bool IsWalked(QAXBaseUnknown* iPublisher) {
    return tWalked && std::find(tWalked->begin(), tWalked->end(), iPublisher) != tWalked->end();
  }

private:
  std::vector<QAXBaseUnknown*> _path;
  bool _outermost = false;
};

// Appends the object as a feature handle when it answers the interface of that name.
void AppendWhenAnswering(QAXBaseUnknown* iObject, const char* iInterfaceName,
                         QAXListValQAXISpecObject_var& ioChildren) {
  if (!iObject || !iInterfaceName)
    return;
  void* answer = nullptr;
  if (FAILED(iObject->QueryInterface(iInterfaceName, &answer)) || !answer)
    return;
  static_cast<QAXBaseUnknown*>(answer)->Release();
  QAXISpecObject_var feature(iObject);
  if (!!feature)
    ioChildren.Append(feature);
}

void AppendTreeChildren(QAXBaseUnknown* iChapter, const char* iInterfaceName,
                        QAXListValQAXISpecObject_var& ioChildren) {
  QAXINavigateObject_var node(iChapter);
  if (!node)
    return;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(node->GetChildren());
  if (!children)
    return;
  for (int i = 1; i <= children->Size(); ++i)
    AppendWhenAnswering((*children)[i], iInterfaceName, ioChildren);
}

} // namespace

QAXUnicodeString QAXPevChapterParmPublisher::Show() {
  return QAXUnicodeString("Chapter");
}

void QAXPevChapterParmPublisher::GetDirectChildren(const char* iInterfaceName,
                                                   QAXListValQAXISpecObject_var& ioChildren) {
  QAXFepInstanceAdapter::GetDirectChildren(iInterfaceName, ioChildren);
  QAXICatalogChapter_var chapter(GetImpl());
  if (!chapter)
    return;
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
  if (keywords)
    for (int i = 1; i <= keywords->Size(); ++i)
      AppendWhenAnswering((*keywords)[i], iInterfaceName, ioChildren);
  AppendTreeChildren(GetImpl(), iInterfaceName, ioChildren);
}

void QAXPevChapterParmPublisher::GetAllChildren(const char* iInterfaceName,
                                                QAXListValQAXISpecObject_var& ioChildren) {
  // Reached again through another publisher while it is being walked: its children are already
  // on their way into the list.
  if (Walking::IsWalked(GetImpl()))
    return;
  QAXListValQAXISpecObject_var direct;
  GetDirectChildren(iInterfaceName, direct);
  Walking walking(GetImpl());
  for (int i = 1; i <= direct.Size(); ++i) {
    ioChildren.Append(direct[i]);
    QAXBaseUnknown* child = direct[i];
    QAXIParmPublisher_var publisher(child);
    if (!publisher)
      continue;
    if (Walking::IsWalked(child->GetImpl()))
      continue;
    publisher->GetAllChildren(iInterfaceName, ioChildren);
  }
}
