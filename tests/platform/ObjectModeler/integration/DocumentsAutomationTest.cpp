// The automation base of documents, reached as a document type's extension would reach it: a
// class deriving from QAXIADocumentImpl, exposed through a TIE adapter of an interface of its
// own, on the late type of its documents.
#include "../DocumentsTestFixture.h"
#include "QAXAutomationHooks.h"
#include "QAXDictionaryMacros.h"
#include "QAXIADocumentImpl.h"
#include "QAXTie.h"

// The ID has external linkage, because a namespace-scope const would otherwise be private to this
// source file; the extern declaration before it gives it that linkage.
extern const IID IID_TestIAutoDocument;
const IID IID_TestIAutoDocument = {
    0x6C0E2B11, 0x52AF, 0x4D3B, {0x9E, 0x11, 0x70, 0x2A, 0x4C, 0x58, 0x19, 0xE3}};

class TestIAutoDocument : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT get_Name(BSTR& oName) = 0;
  virtual HRESULT put_Name(const BSTR& iName) = 0;
  virtual HRESULT get_FullName(BSTR& oName) = 0;
  virtual HRESULT get_Path(BSTR& oPath) = 0;
  virtual HRESULT get_Saved(short& oSaved) = 0;
  virtual HRESULT GetItem(const BSTR& iName, QAXBaseUnknown*& oItem) = 0;
  virtual HRESULT SaveAs(const BSTR& iPath) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT get_Selection(QAXBaseUnknown*& oSelection) = 0;
};
QAXImplementInterface(TestIAutoDocument, QAXBaseUnknown, "Tests");
typedef QAX_var<TestIAutoDocument> TestIAutoDocument_var;

// clang-format off
QAXBeginTIE(TestIAutoDocument)
  QAXTie1(HRESULT, get_Name, BSTR&)
  QAXTie1(HRESULT, put_Name, const BSTR&)
  QAXTie1(HRESULT, get_FullName, BSTR&)
  QAXTie1(HRESULT, get_Path, BSTR&)
  QAXTie1(HRESULT, get_Saved, short&)
  QAXTie2(HRESULT, GetItem, const BSTR&, QAXBaseUnknown*&)
  QAXTie1(HRESULT, SaveAs, const BSTR&)
  QAXTie0(HRESULT, Close)
  QAXTie1(HRESULT, get_Selection, QAXBaseUnknown*&)
QAXEndTIE
    // clang-format on

    class TestAutoDocumentExt : public QAXIADocumentImpl {
  QAXDeclareClass;
};
// Extends the late type "autodoc", the same type name the test passes to QAXDocumentServices::New.
// The dictionary row below then lets such a document answer for TestIAutoDocument.
QAXImplementClass(TestAutoDocumentExt, QAXMetaClass::DataExtension, QAXIADocumentImpl, "autodoc",
                  "Tests");
QAXImplementTIE(TestIAutoDocument, TestAutoDocumentExt, 7);
QAXDeclaredInterfaceRow(TestIAutoDocument);
QAXDictionaryRow(TestAutoDocumentExt, TestIAutoDocument, TIE, nullptr);

namespace {

// Consumes its argument: the BSTR is freed once its characters are copied, so the caller must
// neither free nor read it afterwards.
std::string Text(BSTR iText) {
  QAXUnicodeString s;
  s.BuildFromBSTR(iText);
  QAXSysFreeString(iText);
  return s.ToUTF8();
}

// The caller owns the result and frees it with QAXSysFreeString once the call that takes it has
// returned.
BSTR Bstr(const std::string& iText) {
  BSTR b = nullptr;
  QAXUnicodeString(iText.c_str()).ConvertToBSTR(&b);
  return b;
}

using AutomationTest = DocumentsTest;

TEST_F(AutomationTest, DocumentOperationsGoThroughTheDocumentServicesBetweenHooks) {
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("autodoc", doc), S_OK);
  void* app = nullptr;
  QAXCreateApplicativeContainer(doc, "Specs", IID_QAXIContainer, "QAXFeatCont", "", &app);
  QAXBaseUnknown_var container(static_cast<QAXBaseUnknown*>(app));
  // The container came back as a counted reference behind a void pointer. The handle has taken its
  // own reference, so the first one is given back here.
  static_cast<QAXBaseUnknown*>(app)->Release();
  QAXISpecObject_var chapter = NewChapter(container, "QAXSU_Item");

  TestIAutoDocument_var automation(static_cast<QAXBaseUnknown*>(doc));
  ASSERT_NE(automation, NULL_var);
  QAXAutomationHookLog::Clear();
  BSTR name = nullptr;
  ASSERT_EQ(automation->get_Name(name), S_OK);
  EXPECT_EQ(Text(name), "autodoc1");
  // One automation call leaves two records, one before and one after the operation, both made
  // since Clear. The result is checked on the second, as it is known only then.
  ASSERT_EQ(QAXAutomationHookLog::Records().size(), 2u);
  EXPECT_EQ(QAXAutomationHookLog::Records()[0].hook, 3);
  EXPECT_FALSE(QAXAutomationHookLog::Records()[0].after);
  EXPECT_TRUE(QAXAutomationHookLog::Records()[1].after);
  EXPECT_EQ(QAXAutomationHookLog::Records()[1].result, S_OK);

  BSTR renamed = Bstr("Screws");
  EXPECT_EQ(automation->put_Name(renamed), S_OK);
  QAXSysFreeString(renamed);
  EXPECT_EQ(doc->displayName().ToUTF8(), "Screws");

  QAXBaseUnknown* item = nullptr;
  BSTR itemName = Bstr("QAXSU_Item");
  ASSERT_EQ(automation->GetItem(itemName, item), S_OK);
  ASSERT_NE(item, nullptr);
  // Implementations are compared rather than interface pointers, which may differ for one and the
  // same object.
  EXPECT_EQ(item->GetImpl(), chapter->GetImpl());
  item->Release();
  QAXSysFreeString(itemName);
  BSTR missing = Bstr("none");
  // An unknown name is not an error: the call succeeds with a null item. The variable still held
  // the pointer released above, so the null must have been written by this call.
  EXPECT_EQ(automation->GetItem(missing, item), S_OK);
  EXPECT_EQ(item, nullptr);
  QAXSysFreeString(missing);

  // 9 is neither of the expected answers, so reading 0 shows that the call really wrote the
  // output.
  short saved = 9;
  automation->get_Saved(saved);
  EXPECT_EQ(saved, 0);
  // The path is given without an extension, and the save adds the document type: "auto" becomes
  // "auto.autodoc", as the full name below shows.
  BSTR path = Bstr(File("auto"));
  ASSERT_EQ(automation->SaveAs(path), S_OK);
  QAXSysFreeString(path);
  automation->get_Saved(saved);
  EXPECT_EQ(saved, 1);
  BSTR full = nullptr;
  automation->get_FullName(full);
  EXPECT_EQ(Text(full), File("auto.autodoc"));
  BSTR dir = nullptr;
  automation->get_Path(dir);
  EXPECT_EQ(Text(dir), _dir.Path().string());
  QAXBaseUnknown* selection = nullptr;
  EXPECT_EQ(automation->get_Selection(selection), E_NOTIMPL);

  // The test's handles on the chapter and its container are dropped before Close, so they do not
  // outlive the document's content.
  chapter = NULL_var;
  container = NULL_var;
  EXPECT_EQ(automation->Close(), S_OK);
  EXPECT_EQ(QAXSession::GetPtrSession()->Documents().size(), 0u);
  EXPECT_EQ(QAXAutomationHookLog::Records().back().hook, 28);
  BSTR after = nullptr;
  // The automation handle outlives the document it serves, and a call on it then has to fail
  // cleanly instead of reaching the closed document.
  EXPECT_EQ(automation->get_Name(after), E_FAIL) << "the document is gone";
}

} // namespace
