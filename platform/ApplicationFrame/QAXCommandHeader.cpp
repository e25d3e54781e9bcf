#include "QAXCommandHeader.h"

#include <algorithm>
#include <vector>

#include "QAXExternalObject.h"
#include "QAXMsgCatalog.h"

namespace {

std::vector<QAXCommandHeader*>& Known() {
  static std::vector<QAXCommandHeader*> headers; // no references
  return headers;
}

std::vector<QAXCommandHeader*>& Standard() {
  static std::vector<QAXCommandHeader*> headers; // one reference each
  return headers;
}

} // namespace

QAXCommandHeader::QAXCommandHeader(const QAXString& iId, const QAXString& iLibrary,
                                   const QAXString& iClass, void* iArgument, int iState)
    : _id(iId), _library(iLibrary), _class(iClass), _argument(iArgument), _available(1) {
  (void)iState;
  Known().push_back(this);
}

QAXCommandHeader::QAXCommandHeader(const QAXString& iId, int) : _id(iId) {
  if (QAXCommandHeader* known = GetHeaderFromList(iId)) {
    _library = known->_library;
    _class = known->_class;
    _argument = known->_argument;
  }
  Known().push_back(this);
}

QAXCommandHeader::QAXCommandHeader(const QAXCommandHeader& iOther)
    : QAXBaseUnknown(), _id(iOther._id), _library(iOther._library), _class(iOther._class),
      _argument(iOther._argument), _available(iOther._available), _hasTitle(iOther._hasTitle),
      _title(iOther._title), _editor(iOther._editor) {
  Known().push_back(this);
}

QAXCommandHeader::~QAXCommandHeader() {
  auto& known = Known();
  known.erase(std::remove(known.begin(), known.end(), this), known.end());
}

void QAXCommandHeader::SetAvailability(int, int iState) {
  _available = iState ? 1 : 0;
}

QAXString QAXCommandHeader::GetResourceFile(int iLevel) {
  return iLevel == 0 ? QAXString("QAXFrameHeaders") : QAXString("");
}

QAXUnicodeString QAXCommandHeader::Text(const char* iSuffix) {
  const QAXString key = _id + iSuffix;
  // A text no catalog holds tells a missing key from an empty text.
  const QAXUnicodeString missing("\x01");
  for (int level = 0;; ++level) {
    const QAXString file = GetResourceFile(level);
    if (file == "")
      return QAXUnicodeString();
    const QAXUnicodeString text = QAXMsgCatalog::BuildMessage(file, key, nullptr, 0, missing);
    if (!(text == missing))
      return text;
  }
}

QAXUnicodeString QAXCommandHeader::GetTitle() {
  return _hasTitle ? _title : Text(".Title");
}

QAXUnicodeString QAXCommandHeader::GetDialogLongHelp() {
  return Text(".LongHelp");
}

QAXUnicodeString QAXCommandHeader::GetAccelerator() {
  return Text(".Accelerator");
}

QAXString QAXCommandHeader::GetIconName() {
  return QAXString(Text(".Icon").ToUTF8().c_str());
}

void QAXCommandHeader::SetTitle(const QAXUnicodeString& iTitle) {
  _hasTitle = true;
  _title = iTitle;
}

QAXBaseUnknown* QAXCommandHeader::StartCommand() {
  if (!_available || _class == "")
    return nullptr;
  return QAXCreateExternalObject(_class, nullptr, _library, _argument);
}

QAXCommandHeader* QAXCommandHeader::GetHeaderFromList(const QAXString& iId, int) {
  const auto& known = Known();
  for (auto it = known.rbegin(); it != known.rend(); ++it)
    if ((*it)->_id == iId)
      return *it;
  return nullptr;
}

void QAXCommandHeader::MakeStandardHeaders() {
  if (!Standard().empty())
    return;
  for (const char* id : {"Cut", "Copy", "Paste", "PasteSpecial", "Delete", "SelectHeader"})
    Standard().push_back(new QAXCommandHeader(id, "", "", nullptr, 1));
}

void QAXCommandHeader::ReleaseStandardHeaders() {
  for (QAXCommandHeader* header : Standard())
    header->Release();
  Standard().clear();
}
