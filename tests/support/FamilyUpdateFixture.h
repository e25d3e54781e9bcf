// A family built from a small design-table file, the file rewritten, and the family services
// reached through their exported symbols.
#pragma once

#include <chrono>
#include <filesystem>

#include "FamiliesFixture.h"
#include "QAXICatalogFamily.h"
#include "QAXILinkableObject.h"
#include "QAXISpecObject.h"
#include "QAXSpecDUAServices.h"

namespace kelvory::test::familyupdate {

using namespace kelvory::test::families;

using UpdateFamilyFn = HRESULT(QAXICatalogFamily*, unsigned char);
using UpdateDescriptionFn = HRESULT(QAXICatalogDescription*&, unsigned char);
using PreCondFn = int(QAXBaseUnknown*);

// A re-resolution gives the member its row's values in a resolved part of its own, and the
// member service answers S_OK.
inline constexpr HRESULT kReresolved = S_OK;

class FamilyUpdateTest : public FamiliesTest {
protected:
  // A chapter of that name with a family built from the text; the family's interface.
  Ref<QAXICatalogFamily> Build(const char* iName, const std::string& iText,
                               QAXCatalogResolutionMode iMode = ResolutionDefault,
                               unsigned char iSync = 0) {
    _chapter = NewChapter(iName);
    QAXUnicodeString message;
    _table = Table(iName, iText);
    EXPECT_EQ(PrivateOf(_chapter.get())
                  ->CreateFamilyFromDesignTable(_table, message, nullptr, iMode, iSync),
              S_OK)
        << Text(message);
    _path = _dir.File(std::string(iName) + ".txt");
    Ref<QAXICatalogDescription> member = Member(FirstMemberName());
    return FamilyOf(member.get());
  }

  // The table's file gets new text, seen as changed whatever the clock's resolution.
  void Rewrite(const std::string& iText) {
    const auto before = std::filesystem::last_write_time(_path);
    WriteFile(_path, iText);
    std::filesystem::last_write_time(_path, before + std::chrono::seconds(2));
  }

  std::string FirstMemberName() {
    std::vector<std::string> names = Members(*_chapter);
    return names.empty() ? std::string() : names.front();
  }

  Ref<QAXICatalogDescription> Member(const std::string& iName) {
    return DescriptionNamed(*_chapter, iName);
  }

  // The family a member was made from, as its family interface.
  Ref<QAXICatalogFamily> FamilyOf(QAXBaseUnknown* iMember) {
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(iMember, IID_QAXISpecObject);
    if (!feature)
      return nullptr;
    Ref<QAXISpecObject> reference(QAXSpecDUAServices::GetReference(feature.get()));
    return Ask<QAXICatalogFamily>(reference.get(), LibraryIID("IID_QAXICatalogFamily"));
  }

  HRESULT UpdateFamily(QAXICatalogFamily* iFamily) {
    return LibraryFunction<UpdateFamilyFn>("_Z12UpdateFamilyP17QAXICatalogFamilyh")(iFamily, 0);
  }

  HRESULT UpdateMember(const std::string& iName) {
    Ref<QAXICatalogDescription> member = Member(iName);
    QAXICatalogDescription* given = member.get();
    return LibraryFunction<UpdateDescriptionFn>(
        "_Z24UpdateDescriptionServiceRP22QAXICatalogDescriptionh")(given, 0);
  }

  // The member points, by a value of its own, to another part: it counts as resolved.
  void MarkResolved(const std::string& iName) {
    if (!_resolvedPart)
      _resolvedPart = OtherPart("resolved.QAXPart");
    Ref<QAXICatalogDescription> member = Member(iName);
    ASSERT_TRUE(member) << iName;
    Ref<QAXILinkableObject> linkable =
        Ask<QAXILinkableObject>(_resolvedPart, IID_QAXILinkableObject);
    ASSERT_TRUE(linkable);
    ASSERT_EQ(member->SetObject(linkable.get()), S_OK);
  }

  int ModeOf(const std::string& iName) {
    Ref<QAXICatalogDescription> member = Member(iName);
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
    QAXCatalogResolutionMode mode = ResolutionDefault;
    return side && SUCCEEDED(side->GetResolutionMode(mode)) ? int(mode) : -1;
  }

  int StateOf(const std::string& iName) {
    Ref<QAXICatalogDescription> member = Member(iName);
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
    int state = -1;
    if (side)
      side->IsResolvedObjectComputed(state);
    return state;
  }

  void SetModes(const std::string& iName, QAXCatalogResolutionMode iMode, unsigned char iSync) {
    Ref<QAXICatalogDescription> member = Member(iName);
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
    ASSERT_TRUE(side) << iName;
    ASSERT_EQ(side->SetResolutionMode(iMode), S_OK);
    ASSERT_EQ(side->SetSyncResolvedOnlyOnDT(iSync), S_OK);
  }

  std::string Value(const std::string& iName, const char* iKeyword) {
    Ref<QAXICatalogDescription> member = Member(iName);
    return ValueOf(member.get(), iKeyword);
  }

  void TearDown() override {
    _table = NULL_var;
    _chapter.reset();
    FamiliesTest::TearDown();
  }

  Ref<QAXICatalogChapter> _chapter;
  QAXIDesignTable_var _table;
  std::string _path;
  QAXDocument* _resolvedPart = nullptr;
};

} // namespace kelvory::test::familyupdate
