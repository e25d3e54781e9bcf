/*
 * Serves the "ExpandAll" value of the "TreeSettings" repository through an interface. The access
 * function obtains the repository and hands it to a new object, which releases it in its
 * destructor. Without a repository there is no object and the caller gets null.
 */
#include "QAXDictionaryMacros.h"
#include "QAXIZunTreeSettingAtt.h"
#include "QAXSettingRepository.h"

// {6A1F8C52-3E47-4B9D-9F0A-2C5D7E81B4A3}
const IID IID_QAXIZunTreeSettingAtt = {
    0x6A1F8C52, 0x3E47, 0x4B9D, {0x9F, 0x0A, 0x2C, 0x5D, 0x7E, 0x81, 0xB4, 0xA3}};
QAXImplementInterface(QAXIZunTreeSettingAtt, QAXBaseUnknown, "ApplicationFrame");
QAXIZunTreeSettingAtt::~QAXIZunTreeSettingAtt() = default;
QAXDeclaredInterfaceRow(QAXIZunTreeSettingAtt);

namespace {

// The settings as read when asked: each request reads the repository again.
class TreeSettings : public QAXIZunTreeSettingAtt {
public:
  explicit TreeSettings(QAXSettingRepository* iRepository) : _repository(iRepository) {}

  HRESULT GetExpandAll(unsigned char& oExpandAll) override {
    oExpandAll = 0;
    int value = 0;
    // Only a result of 1 counts as read; otherwise the answer stays 0 with S_OK. Any nonzero value
    // becomes 1, so a stored 5 gives 1.
    if (_repository->ReadSetting("ExpandAll", &value) == 1)
      oExpandAll = value ? 1 : 0;
    return S_OK;
  }

  const char* IsA() const override { return "QAXZunTreeSettingAtt"; }

protected:
  ~TreeSettings() override { _repository->Release(); }

private:
  QAXSettingRepository* _repository; // one reference
};

} // namespace

QAXIZunTreeSettingAtt* GetQAXZunTreeSettingCtrl() {
  QAXSettingRepository* repository = QAXSettingRepository::GetRepository("TreeSettings");
  return repository ? new TreeSettings(repository) : nullptr;
}
