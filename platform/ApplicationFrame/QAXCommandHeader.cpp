/*
 * Keeps a process-wide list of live command headers and resolves identifiers against it, newest
 * first. Each constructor adds its object to that list and the destructor takes it out, so the
 * bare pointers there last only as long as their headers. A second list holds the creation
 * references of the headers made here, the standard ones and the recorded host commands. Starting
 * a header either records a host command or creates an object from the class and library it
 * carries.
 */
#include "QAXCommandHeader.h"

#include <algorithm>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXExternalObject.h"
#include "QAXHostCommandLog.h"
#include "QAXMsgCatalog.h"

QAXImplementClassWithoutCreation(QAXCommandHeader, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "ApplicationFrame");

namespace {

std::vector<QAXCommandHeader*>& Known() {
  static std::vector<QAXCommandHeader*> headers; // no references
  return headers;
}

std::vector<QAXCommandHeader*>& Standard() {
  static std::vector<QAXCommandHeader*> headers; // one reference each
  return headers;
}

// Commands of the host that no catalog library makes: only recorded when started.
bool IsRecordedHostCommand(const QAXString& iId) {
  for (const char* id : {"OpenProperty", "SwapHideShow", "SelectionSave", "SelectionLoad"})
    if (iId == id)
      return true;
  return false;
}

} // namespace

QAXCommandHeader::QAXCommandHeader(const QAXString& iId, const QAXString& iLibrary,
                                   const QAXString& iClass, void* iArgument, int iState)
    : _id(iId), _library(iLibrary), _class(iClass), _argument(iArgument), _available(1) {
  (void)iState;
  Known().push_back(this);
}

QAXCommandHeader::QAXCommandHeader(const QAXString& iId, int) : _id(iId) {
  // Looked up before this header joins the list: the search starts at the newest, so afterwards it
  // would find this one, still without library or class.
  QAXCommandHeader* known = GetHeaderFromList(iId);
  if (!known && IsRecordedHostCommand(iId)) {
    known = new QAXCommandHeader(iId, "", "", nullptr, 1);
    known->_hostCommand = true;
    known->_frameHeader = true;
    Standard().push_back(known);
  }
  // Availability, title, editor and workshop are not taken over. With no known header the class
  // stays empty, and StartCommand returns null.
  if (known) {
    _library = known->_library;
    _class = known->_class;
    _argument = known->_argument;
    _hostCommand = known->_hostCommand;
  }
  Known().push_back(this);
}

// The copy becomes the newest header of its identifier, so GetHeaderFromList prefers it to the
// original from here on, workshop permitting. The subscriber base is built afresh, not copied.
QAXCommandHeader::QAXCommandHeader(const QAXCommandHeader& iOther)
    : QAXEventSubscriber(), _id(iOther._id), _library(iOther._library), _class(iOther._class),
      _argument(iOther._argument), _available(iOther._available), _hasTitle(iOther._hasTitle),
      _title(iOther._title), _editor(iOther._editor), _hostCommand(iOther._hostCommand),
      _workshop(iOther._workshop) {
  Known().push_back(this);
}

QAXCommandHeader::~QAXCommandHeader() {
  auto& known = Known();
  // Keeps the order of the remaining headers, on which the newest-first search relies.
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
    // An empty file name is what ends the loop, so an override must return "" at some level. For
    // "Cut" and ".Title", key "Cut.Title" is sought in "QAXFrameHeaders"; if missing, level 1
    // gives "" and the text is empty.
    if (file == "")
      return QAXUnicodeString();
    const QAXUnicodeString text = QAXMsgCatalog::BuildMessage(file, key, nullptr, 0, missing);
    if (!(text == missing))
      return text;
  }
}

QAXUnicodeString QAXCommandHeader::GetTitle() {
  // The flag, not the text, decides, so a title set to empty still hides the catalog's.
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
  if (!_available)
    return nullptr;
  // Tested before the class: a recorded host command is made with an empty class, and the next
  // test would drop it unrecorded.
  if (_hostCommand) {
    QAXHostCommandLog::Record(_id, _argument);
    return nullptr;
  }
  if (_class == "")
    return nullptr;
  return QAXCreateExternalObject(_class, nullptr, _library, _argument);
}

QAXCommandHeader* QAXCommandHeader::GetHeaderFromList(const QAXString& iId, int) {
  const QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  const QAXString current = frame ? frame->GetCurrentWorkshop() : QAXString();
  const auto& known = Known();
  // If a header of workshop A was made after one without a workshop, the later one answers while A
  // is current and the earlier one otherwise.
  for (auto it = known.rbegin(); it != known.rend(); ++it)
    if ((*it)->_id == iId && ((*it)->_workshop == "" || (*it)->_workshop == current))
      return *it;
  return nullptr;
}

void QAXCommandHeader::ListHeaders(std::vector<QAXCommandHeader*>& oHeaders) {
  oHeaders = Known();
}

void QAXCommandHeader::MakeStandardHeaders() {
  // Recorded host commands may already be in this list before the standard headers are, so only
  // another kind of entry shows that these were made.
  for (QAXCommandHeader* header : Standard())
    if (!header->_hostCommand)
      return;
  for (const char* id : {"Cut", "Copy", "Paste", "PasteSpecial", "Delete", "SelectHeader"}) {
    auto* header = new QAXCommandHeader(id, "", "", nullptr, 1);
    header->_frameHeader = true;
    Standard().push_back(header);
  }
}

void QAXCommandHeader::ReleaseStandardHeaders() {
  // A header referenced elsewhere survives this and can still be found by its identifier.
  for (QAXCommandHeader* header : Standard())
    header->Release();
  Standard().clear();
}
