// The catalog builder has no exported name: its sources, and the interface identifiers they ask
// for, are built into this program, which never loads the library.
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilder.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderChapter.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderLinks.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderRow.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBuildPaths.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBuildReport.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevAUTOTrace.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionLines.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionReader.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionValues.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogChapter.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogChapterFactory.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogDescription.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogKeyword.cpp"

#include <utility>

// The library's writer finds value features by position in its own descriptions; the stand-in
// descriptions here take every value through the typed setters by keyword name.
namespace {
class NamedValues : public QAXCatalogBuildValues {
public:
  explicit NamedValues(std::vector<QAXUnicodeString> iNames) : _names(std::move(iNames)) {}
  void Bind(QAXICatalogDescription* iDescription) override { _description = iDescription; }
  HRESULT SetInteger(int iIndex, int iValue) override {
    return _description->SetInteger(_names[iIndex], iValue);
  }
  HRESULT SetDouble(int iIndex, double iValue) override {
    return _description->SetDouble(_names[iIndex], iValue);
  }
  HRESULT SetBoolean(int iIndex, unsigned char iValue) override {
    return _description->SetBoolean(_names[iIndex], iValue);
  }
  HRESULT SetString(int iIndex, const QAXUnicodeString& iValue) override {
    return _description->SetString(_names[iIndex], iValue);
  }

private:
  std::vector<QAXUnicodeString> _names;
  QAXICatalogDescription* _description = nullptr;
};
} // namespace

std::unique_ptr<QAXCatalogBuildValues> MakeBuildValues(std::vector<QAXUnicodeString> iNames) {
  return std::make_unique<NamedValues>(std::move(iNames));
}

const QAXString& QAXCatalogBuildMessages() {
  static const QAXString name("QAXCatalogBatchBuilder_msg");
  return name;
}

void QAXKelvoryMarker() {}
