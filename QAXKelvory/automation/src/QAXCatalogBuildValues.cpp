#include "QAXCatalogBuildValues.h"

#include <string>
#include <utility>

#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogValueSlots.h"

namespace {

// The value features found by position, as long as they bear their keywords' names.
class SlotValues : public QAXCatalogBuildValues {
public:
  explicit SlotValues(std::vector<QAXUnicodeString> iNames) : _slots(std::move(iNames)) {}

  void Bind(QAXICatalogDescription* iDescription) override {
    _slots.Bind(iDescription);
    // Asking for the last keyword's value checks the position of every value feature; when all
    // bear their keywords' names the description is told so, and its naming rule then finds (or
    // misses) a "Name" value without reading the names again.
    // Its text is not wanted: read as bytes, it makes no wide string.
    if (const int last = _slots.Count() - 1; last >= 0 && iDescription)
      _slots.GetAsciiString(last, _ignored);
  }
  HRESULT SetInteger(int iIndex, int iValue) override { return _slots.SetInteger(iIndex, iValue); }
  HRESULT SetDouble(int iIndex, double iValue) override { return _slots.SetDouble(iIndex, iValue); }
  HRESULT SetBoolean(int iIndex, unsigned char iValue) override {
    return _slots.SetBoolean(iIndex, iValue);
  }
  HRESULT SetString(int iIndex, const QAXUnicodeString& iValue) override {
    return _slots.SetString(iIndex, iValue);
  }

private:
  QAXCatalogValueSlots _slots;
  std::string _ignored;
  // The build changes no working directory: the rows' document paths are not each made against
  // a directory read again.
  QAXCatalogDescriptionExt::FixedWorkingDirectory _directory;
};

} // namespace

std::unique_ptr<QAXCatalogBuildValues> MakeBuildValues(std::vector<QAXUnicodeString> iNames) {
  return std::make_unique<SlotValues>(std::move(iNames));
}
