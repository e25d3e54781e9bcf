// Item instantiation without a catalog: an item of a part, of a part's one knowledge template,
// or a member of a generic part's design table, handed to a stand-in handler of the host; and
// each code the run answers.
#include <memory>
#include <string>
#include <vector>

#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXICatalogInstantiation.h"
#include "QAXICatalogLink.h"
#include "QAXFmuServices.h"
#include "QAXJomSettings.h"
#include "QAXTestComponent.h"
#include "ResolvedPartsFixture.h"

namespace kelvory::test::families {
namespace {

using RunFn = int(QAXBaseUnknown*, const QAXIDocId&, const QAXUnicodeString&);
using RunFromPartFn = int(QAXBaseUnknown*, const QAXIDocId&, unsigned char,
                          const QAXUnicodeString&);
using ConstructFn = void(void*, const QAXDocument&);

// What the handler was given: the name of the link's description and what it points to.
struct Call {
  std::string name;
  std::string pointedType;
};

// The host's handler of an item: records the description it is given, answers iAnswer.
class Handler : public QAXICatalogInstantiation {
public:
  Handler(const IID& iIID, std::vector<Call>& ioCalls, HRESULT iAnswer)
      : _iid(iIID), _calls(ioCalls), _answer(iAnswer) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (iIID == _iid) {
      AddRef();
      *oPtr = static_cast<QAXICatalogInstantiation*>(this);
      return S_OK;
    }
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  }
  HRESULT InstantiateLink(const QAXICatalogLink* iLink, const QAXICatalogBrowser*, int, int,
                          int& oNotDone) override {
    oNotDone = 0;
    QAXICatalogDescription* description = nullptr;
    iLink->GetPointedDescription(&description);
    Call call;
    if (description) {
      QAXUnicodeString name;
      description->GetName(name);
      call.name = Text(name);
      COMPONENT_KINDOF kind = COMPONENT_UNSET;
      description->KindOf(kind);
      call.pointedType = kind == COMPONENT_FEATURE ? "feature" : "document";
      description->Release();
    }
    _calls.push_back(call);
    return _answer;
  }

private:
  const IID& _iid;
  std::vector<Call>& _calls;
  HRESULT _answer;
};

class TRZInstantiationTest : public ResolvedPartsTest {
protected:
  void SetUp() override {
    ResolvedPartsTest::SetUp();
    // Refusals are reported, and the report writes the catalog error log: keep it in this test's
    // directory.
    _log = std::make_unique<ErrorLogIn>(_dir.File("QAXCatalogErrorLog.error"));
    _iid = LibraryIID("IID_QAXICatalogInstantiation");
    for (const char* lateType : {"QAXPart_ForCatalog", "QAXDocumentTemplate"})
      _handlers.push_back(QAXTestRegisterComponent(lateType, _iid, [this](QAXBaseUnknown*) {
        return static_cast<QAXBaseUnknown*>(new Handler(_iid, _calls, _answer));
      }));
    ASSERT_EQ(QAXDocumentServices::New("QAXPart", _target), S_OK);
    _editor = new QAXFrmObjectEditor(_target);
  }
  void TearDown() override {
    QAXFrmEditor::SetCurrentEditor(nullptr);
    if (_editor) {
      _editor->Shut();
      _editor->Release();
    }
    _handlers.clear();
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsMode(0);
    ResolvedPartsTest::TearDown();
    _log.reset();
  }
  std::unique_ptr<ErrorLogIn> _log;

  // A new instantiation object on the target document (one reference).
  QAXBaseUnknown* NewInstantiation(QAXDocument* iTarget) {
    return NewExported<ConstructFn>("QAXTRZInstantiation",
                                    "_ZN19QAXTRZInstantiationC1ERK11QAXDocument", *iTarget);
  }

  int Run(QAXDocument* iItemDocument, const char* iName, QAXDocument* iTarget = nullptr) {
    QAXBaseUnknown* run = NewInstantiation(iTarget ? iTarget : _target);
    QAXIDocId* id = nullptr;
    iItemDocument->GetDocId(id);
    const int code = LibraryFunction<RunFn>(
        "_ZN19QAXTRZInstantiation20RunItemInstantiationERK9QAXIDocIdRK16QAXUnicodeString")(
        run, *id, QAXUnicodeString(iName));
    id->Release();
    run->Release();
    return code;
  }

  // The generic part by its file: a resolution lets its loaded document go.
  int RunFromPart(const std::string& iPart, unsigned char iFromFamily, const char* iName) {
    QAXBaseUnknown* run = NewInstantiation(_target);
    QAXIDocId* id = nullptr;
    QAXFmuServices::RetreiveId(iPart.c_str(), id);
    const int code = LibraryFunction<RunFromPartFn>(
        "_ZN19QAXTRZInstantiation35RunItemInstantiationFromGenericPartERK9QAXIDocIdhRK16QAXUnicode"
        "String")(run, *id, iFromFamily, QAXUnicodeString(iName));
    id->Release();
    run->Release();
    return code;
  }

  QAXDocument* SavedPart(const char* iFile, int iTemplates) {
    QAXDocument* part = kelvory::test::NewPart({});
    for (int i = 0; i < iTemplates; ++i) {
      QAXISpecObject* made = QAXPartServices::AddTemplate(part, "Fixing");
      if (made)
        made->Release();
    }
    EXPECT_EQ(SavePart(part, _dir, iFile), S_OK);
    return part;
  }

  IID _iid{};
  std::vector<std::unique_ptr<QAXTestComponent>> _handlers;
  std::vector<Call> _calls;
  HRESULT _answer = S_OK;
  QAXDocument* _target = nullptr;
  QAXFrmEditor* _editor = nullptr;
};

TEST_F(TRZInstantiationTest, APartsItemIsItsOneTemplateElseTheDocument) {
  const struct {
    int templates;
    const char* pointed;
  } rows[] = {{0, "document"}, {1, "feature"}, {2, "document"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.templates);
    _calls.clear();
    QAXDocument* part =
        SavedPart(("part" + std::to_string(row.templates) + ".QAXPart").c_str(), row.templates);
    EXPECT_EQ(Run(part, "Bolt"), 0);
    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_EQ(_calls[0].name, "Bolt");
    EXPECT_EQ(_calls[0].pointedType, row.pointed);
  }
}

TEST_F(TRZInstantiationTest, EachRefusalAnswersItsCode) {
  QAXDocument* part = SavedPart("part.QAXPart", 0);
  // No editor on the target document: -5, and nothing is instantiated.
  QAXDocument* closed = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("QAXPart", closed), S_OK);
  EXPECT_EQ(Run(part, "Bolt", closed), -5);
  EXPECT_TRUE(_calls.empty());
  // The handler fails: -1.
  _answer = E_FAIL;
  EXPECT_EQ(Run(part, "Bolt"), -1);
}

TEST_F(TRZInstantiationTest, AGenericPartsMemberIsResolvedThenInstantiated) {
  ASSERT_NO_FATAL_FAILURE(BuildFromPart("PartNumber;Size;Length\nB-1;1;1\nB-2;2;2\n"));
  const std::string part = _dir.File("bolt.QAXPart");
  EXPECT_EQ(RunFromPart(part, 1, "B-2"), 0);
  ASSERT_EQ(_calls.size(), 1u);
  EXPECT_EQ(_calls[0].name, "B-2");
  EXPECT_EQ(RunFromPart(part, 1, ""), -2);
  EXPECT_EQ(RunFromPart(part, 1, "B-9"), -3);
  const std::pair<int, int> modes[] = {{4, -7}, {1, 0}, {5, 0}};
  for (const auto& [mode, code] : modes) {
    SCOPED_TRACE(mode);
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsMode(mode);
    _calls.clear();
    EXPECT_EQ(RunFromPart(part, 1, "B-2"), code);
    EXPECT_TRUE(_calls.empty()) << "nothing is done";
  }
}

} // namespace
} // namespace kelvory::test::families
