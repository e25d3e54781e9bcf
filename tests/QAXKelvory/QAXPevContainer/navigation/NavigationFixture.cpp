/*
 * Supplies navigation tests with simple nodes for descriptions and keywords, and with helpers that
 * build chapters and turn what they hold into plain text. The nodes are reached through dictionary
 * entries that live as long as a StandInNodes object, so one must exist while a test navigates.
 * Labels come from an object's alias, both for navigation children and for the features stored in
 * a chapter, which lets a test compare the two lists. The cost of a change is read from event logs
 * shared by the whole process, so they are cleared around each measurement.
 */
#include "NavigationFixture.h"

#include "QAXClassMacros.h"
#include "QAXMetaClass.h"
#include "QAXTie.h"

namespace kelvory::test::navigation {

// A navigation node labelled by the object's alias, without children.
class NavigationTestNode : public QAXINavigateObject {
  QAXDeclareClass;

public:
  // The caller owns the list. It holds exactly one text, an empty one when the object has no
  // alias, which is the count Identificator expects.
  QAXListValQAXUnicodeString* GetIdentificators() override {
    auto* identificators = new QAXListValQAXUnicodeString;
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(this));
    identificators->Append(!!alias ? alias->GetAlias() : QAXUnicodeString());
    return identificators;
  }
  QAXListValQAXBaseUnknown_var* GetChildren() override { return nullptr; }

protected:
  ~NavigationTestNode() override = default;
};

// Behaves like its base. It is a class of its own because each class is declared for one object
// type, here "Literal" in place of "QAXCatalogDescription".
class NavigationTestKeywordNode : public NavigationTestNode {
  QAXDeclareClass;

protected:
  ~NavigationTestKeywordNode() override = default;
};

QAXImplementClass(NavigationTestNode, 4, QAXINavigateObject, "QAXCatalogDescription",
                  "KelvoryTests");
QAXImplementClass(NavigationTestKeywordNode, 4, NavigationTestNode, "Literal", "KelvoryTests");

namespace {

// Called through the dictionary when an object is asked for the navigation interface; the node is
// then made on that object. The second argument is not used.
QAXBaseUnknown* CreateDescriptionNode(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, NavigationTestNode::MetaObject(), IID_QAXINavigateObject,
                     &NavigationTestNode::CreateItself);
}
QAXBaseUnknown* CreateKeywordNode(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, NavigationTestKeywordNode::MetaObject(), IID_QAXINavigateObject,
                     &NavigationTestKeywordNode::CreateItself);
}

// The marker keeps an object without the alias interface apart from one whose alias is empty.
std::string AliasOf(QAXBaseUnknown* iObject) {
  QAXIAlias_var alias(iObject);
  return !!alias ? alias->GetAlias().ToUTF8() : "<no alias>";
}

} // namespace

StandInNodes::StandInNodes() {
  // Each entry links a node class to the navigation interface through its creation function. The
  // unique pointers own the entries, so they go away with this object.
  _descriptions = std::make_unique<QAXFillDictionary>(NavigationTestNode::MetaObject(),
                                                      QAXINavigateObject::MetaObject(),
                                                      &CreateDescriptionNode, nullptr, 1);
  _keywords = std::make_unique<QAXFillDictionary>(NavigationTestKeywordNode::MetaObject(),
                                                  QAXINavigateObject::MetaObject(),
                                                  &CreateKeywordNode, nullptr, 1);
  // A failed registration is reported here, since it would otherwise show up later as missing
  // labels.
  EXPECT_TRUE(_descriptions->IsRegistered() && _keywords->IsRegistered());
}

StandInNodes::~StandInNodes() = default;

// Makes the description through the chapter and then writes its attributes directly. Without
// attribute access the new description is returned unnamed, so the name cannot be taken for
// granted.
Ref<QAXICatalogDescription> NavigationTest::AddDescription(QAXICatalogChapter& iChapter,
                                                           const char* iName, bool iSubChapter) {
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, nullptr), S_OK);
  Ref<QAXICatalogDescription> made(description);
  Ref<QAXISpecAttrAccess> access = AccessOf(description);
  if (!access)
    return made;
  Ref<QAXISpecAttrKey> name = KeyOf(*access, "Name");
  // The key is tested first, so a missing Name attribute fails the expectation and is not passed
  // on as null.
  EXPECT_TRUE(name && access->SetString(name.get(), QAXUnicodeString(iName)) == S_OK) << iName;
  if (iSubChapter) {
    Ref<QAXISpecAttrKey> flag = KeyOf(*access, "ItIsAChapter");
    EXPECT_TRUE(flag && access->SetBoolean(flag.get(), 1) == S_OK) << iName;
  }
  return made;
}

// Adds the descriptions in the order given, so positions in iNames match positions in the chapter.
// Without a chapter nothing is added and the empty Ref is returned.
Ref<QAXICatalogChapter> NavigationTest::ChapterWith(const std::vector<std::string>& iNames,
                                                    const std::string& iChapter) {
  Ref<QAXICatalogChapter> chapter = MakeChapter(iChapter);
  if (chapter)
    for (const std::string& name : iNames)
      AddDescription(*chapter, name.c_str());
  return chapter;
}

// An empty entry gets a marker and is not dropped, so the labels keep the positions of the
// children, which count from 1 in the list and from 0 in the result.
std::vector<std::string> NavigationTest::Labels(const QAXListValQAXBaseUnknown_var& iChildren) {
  std::vector<std::string> labels;
  for (int i = 1; i <= iChildren.Size(); ++i)
    labels.push_back(iChildren[i] ? AliasOf(iChildren[i]) : "<empty>");
  return labels;
}

// Reads the chapter's stored list and not its navigation children, which gives tests a second view
// to compare with Labels.
std::vector<std::string> NavigationTest::Stored(QAXBaseUnknown* iChapter, const char* iList) {
  std::vector<std::string> aliases;
  for (const Ref<QAXISpecObject>& feature : FeaturesOf(iChapter, iList))
    aliases.push_back(feature ? AliasOf(feature.get()) : "<null>");
  return aliases;
}

// Expects one text and turns anything else into a readable marker: two texts give "<2 texts>" and
// a null list gives "<null>". The list received is owned and freed here.
std::string NavigationTest::Identificator(QAXINavigateObject& iNavigation) {
  std::unique_ptr<QAXListValQAXUnicodeString> identificators(iNavigation.GetIdentificators());
  if (!identificators)
    return "<null>";
  if (identificators->Size() != 1)
    return "<" + std::to_string(identificators->Size()) + " texts>";
  return (*identificators)[1].ToUTF8();
}

// Measures what one change of a list costs, as the pair of modify events and redraws for the
// chapter. Moving value 1 to place 2 turns A, B, C into B, A, C, and the same move again restores
// A, B, C, so the list ends as it began. At least two values are needed, and a missing key gives
// {0, 0}.
std::pair<int, int> NavigationTest::ChangeCost(QAXBaseUnknown* iChapter, const char* iList) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iChapter);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iList) : nullptr;
  EXPECT_TRUE(key && access->GetListSize(key.get()) >= 2) << iList;
  if (!key)
    return {0, 0};
  QAXModelEventLog::Clear();
  QAXRedrawEventLog::Clear();
  EXPECT_EQ(access->MoveValue(key.get(), 1, 2), S_OK);
  // Counted before the move back, which would add events of its own.
  const std::pair<int, int> cost(ModifyEventsAbout(iChapter), RedrawsOf(iChapter));
  EXPECT_EQ(access->MoveValue(key.get(), 1, 2), S_OK);
  // The second move has filled the logs again; clearing them lets the caller start from empty
  // ones.
  QAXModelEventLog::Clear();
  QAXRedrawEventLog::Clear();
  return cost;
}

int NavigationTest::ModifyEventsAbout(QAXBaseUnknown* iObject) {
  int count = 0;
  // Log entries hold implementation pointers, so the object is brought to that form before
  // comparing. An event about this object that was sent through another dispatcher is not counted.
  QAXBaseUnknown* impl = iObject->GetImpl();
  for (const QAXModelEventLog::Entry& entry : QAXModelEventLog::GetEntries())
    if (entry.notification == "QAXModify" && entry.object == impl && entry.dispatcherObject == impl)
      ++count;
  return count;
}

} // namespace kelvory::test::navigation
