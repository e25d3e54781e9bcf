// The document-event callbacks of a catalog document, observed as the views observe them: the
// model events that reach each object's dispatcher (QAXModelEventLog), the redraw requests
// (QAXRedrawEventLog), the chapters' keyword lists and the editor's UI-active object. Chapters
// and descriptions are made as the description tests make them; the application frame runs so
// that the document has an editor.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "QAXApplicationFrame.h"
#include "QAXDocEvents.h"
#include "QAXFrmEditor.h"
#include "LifeCycleObject.h"
#include "QAXIEditor.h"
#include "QAXModelEventLog.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"
#include "QAXSpecNotification.h"

namespace kelvory::test::events {

class DocumentEventsTest : public desc::DescriptionsTest {
protected:
  void SetUp() override {
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    DescriptionsTest::SetUp();
    Name(_container.get(), "root");
    Clear();
  }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    DescriptionsTest::TearDown();
  }

  // The label the logs give the object.
  void Name(QAXBaseUnknown* iObject, const std::string& iLabel) {
    _labels[iObject->GetImpl()] = iLabel;
  }
  std::string Label(QAXBaseUnknown* iImpl) const {
    auto found = _labels.find(iImpl);
    return found == _labels.end() ? "?" : found->second;
  }
  static void Clear() {
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
  }

  // "<notification> <object>@<dispatcher's object>", in dispatch order.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const QAXModelEventLog::Entry& e : QAXModelEventLog::GetEntries())
      events.push_back(e.notification + " " + Label(e.object) + "@" + Label(e.dispatcherObject));
    return events;
  }
  // The objects asked to redraw, in order.
  std::vector<std::string> Redraws() const {
    std::vector<std::string> redraws;
    for (const QAXRedrawEventLog::Entry& e : QAXRedrawEventLog::GetEntries())
      if (e.slot == QAXRedrawEventLog::Redraw)
        redraws.push_back(Label(e.object));
    return redraws;
  }

  // The document's notification of that kind over the objects, as the feature modeler sends it.
  void Notify(const char* iEvent, QAXSpecNotification::Kind iKind,
              std::initializer_list<QAXBaseUnknown*> iPath) {
    QAXListValQAXBaseUnknown_var path;
    for (QAXBaseUnknown* object : iPath)
      path.Append(QAXBaseUnknown_var(object));
    auto* notification = new QAXSpecNotification(iKind, std::move(path));
    _doc->Publish(iEvent, notification);
    notification->Release();
  }

  void InitAgain() {
    QAXInit_var init(static_cast<QAXBaseUnknown*>(_doc));
    ASSERT_TRUE(!!init);
    init->Init(false);
  }

  QAXFrmEditor* Editor() {
    QAXIEditor_var editor(static_cast<QAXBaseUnknown*>(_doc));
    return !!editor ? editor->GetEditor() : nullptr;
  }
  // The label of the editor's UI-active path, objects joined by "/"; "" when none.
  std::string UIActive() {
    QAXFrmEditor* editor = Editor();
    QAXPathElement* path = editor ? editor->GetUIActiveObject() : nullptr;
    std::string text;
    for (int i = 1; path && i <= path->GetSize(); ++i)
      text += (i > 1 ? "/" : "") + Label((*path)[i]->GetImpl());
    if (path)
      path->Release();
    return text;
  }

  // Removes the feature as the user's delete does.
  static void Remove(QAXBaseUnknown* iFeature) {
    Ref<LifeCycleObject> life = Ask<LifeCycleObject>(iFeature, IID_LifeCycleObject);
    ASSERT_TRUE(life);
    EXPECT_EQ(life->remove(), S_OK);
  }

  std::map<QAXBaseUnknown*, std::string> _labels;
};

} // namespace kelvory::test::events
