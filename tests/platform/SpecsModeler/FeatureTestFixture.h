// A fresh session, a private directory and a catalog document with the two containers of a
// catalog ("catalogRoot", and "catalogContainer" with "QAXCatalogModel.feat" open) for every
// feature test. A test catalog "FeatureTest.feat" with every attribute kind, defaults and a
// super start-up is written into the private directory, which is put first on the resource
// path.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "KelvoryTestSupport.h"
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXOsmSUHandler.h"
#include "QAXResourcePath.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"
#include "QAXTime.h"

inline const char* kFeatureTestCatalog = R"(catalog FeatureTest
startup Part
  Label        string = "none"
  Count        integer = 3
  Ratio        real = 0.5
  Flag         boolean = true
  Link         link
  Child        feature component
  Pointer      feature reference
  Children     list feature component
  Pointers     list feature reference
  Numbers      list integer
  Reals        list real
  Texts        list string
  Flags        list boolean
  Links        list link
  Bytes        list octet
end
startup Bolt : Part
  Size         real
end
startup Screw : Bolt
  Thread       string
end
)";

class FeatureTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
    std::filesystem::create_directories(_dir.Path() / "feat");
    kelvory::test::WriteFile((_dir.Path() / "feat" / "FeatureTest.feat").string(),
                             kFeatureTestCatalog);
    const char* old = std::getenv("QAXResourcePath");
    _hadResources = old != nullptr;
    _oldResources = old ? old : "";
    std::string path = _dir.Path().string();
    for (const std::string& dir : QAXGetResourceDirectories())
      path += ":" + dir;
    setenv("QAXResourcePath", path.c_str(), 1);
    _doc = NewCatalogDocument();
  }
  void TearDown() override {
    _container = NULL_var;
    QAXSession::ResetForTests();
    QAXTime::ResetTestClock();
    if (!_hadResources)
      unsetenv("QAXResourcePath");
    else
      setenv("QAXResourcePath", _oldResources.c_str(), 1);
  }

  // A new document with its two containers; _container is its "catalogContainer".
  QAXDocument* NewCatalogDocument() {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
    QAXBaseUnknown* root =
        QAXIACreateRootContainer(doc, "catalogRoot", "QAXIContainer", "QAXFeatCont");
    EXPECT_NE(root, nullptr);
    if (root)
      root->Release();
    void* app = nullptr;
    EXPECT_EQ(QAXCreateApplicativeContainer(doc, "catalogContainer", IID_QAXIContainer,
                                            "QAXFeatCont", "", &app),
              S_OK);
    _container = static_cast<QAXBaseUnknown*>(app);
    if (app)
      static_cast<QAXBaseUnknown*>(app)->Release();
    return doc;
  }

  QAXISpecObject_var Make(const char* iStartUp, const char* iName,
                          const char* iCatalog = "FeatureTest.feat") {
    QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString(iCatalog), 1);
    QAXISpecObject_var f;
    EXPECT_EQ(handler.Instanciate(f, _container, QAXUnicodeString(iName)), S_OK) << iStartUp;
    return f;
  }

  std::string File(const std::string& iName) const { return _dir.File(iName); }

  kelvory::test::TempDir _dir;
  std::string _oldResources;
  bool _hadResources = false;
  QAXDocument* _doc = nullptr;
  QAXBaseUnknown_var _container;
};

// The key of an attribute of a feature, held by the handle.
inline QAXISpecAttrKey_var Key(QAXBaseUnknown* iFeature, const char* iName) {
  QAXISpecAttrAccess_var access(iFeature);
  if (!access)
    return NULL_var;
  QAXISpecAttrKey* k = access->GetAttrKey(iName);
  QAXISpecAttrKey_var key(k);
  if (k)
    k->Release();
  return key;
}

// Owns a feature pointer that already carries its reference.
inline QAXISpecObject_var Adopt(QAXISpecObject* iFeature) {
  QAXISpecObject_var held(iFeature);
  if (iFeature)
    iFeature->Release();
  return held;
}

inline std::string NameOf(QAXBaseUnknown* iFeature) {
  QAXISpecObject_var f(iFeature);
  return f ? f->GetName().ToUTF8() : std::string("<null>");
}
