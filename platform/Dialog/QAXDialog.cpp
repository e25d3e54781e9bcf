/*
 * Keeps the state shared by dialog elements (style, visibility, sensitivity, icons and texts) and
 * arranges them in a tree built on the ownership of QAXCommand. Father, children and top dialog
 * are worked out from that ownership on request, while dialogs made without a father also enter a
 * process-wide list. Texts not set explicitly come from message catalogs chosen by walking up the
 * fathers, and DescribeLine gathers the state into one snapshot line.
 */
#include "QAXDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "QAXDlgDelivery.h"
#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"
#include "QAXMsgCatalog.h"

QAXImplementClassWithoutCreation(QAXDialog, QAXMetaClass::Implementation, QAXBaseUnknown, nullptr,
                                 "Dialog");

namespace {

std::vector<QAXDialog*>& TopDialogs() {
  static std::vector<QAXDialog*> tops;
  return tops;
}

void DropTop(QAXDialog* iDialog) {
  auto& tops = TopDialogs();
  // A dialog that was never listed is simply not found, so the destructor can call this for
  // children too.
  tops.erase(std::remove(tops.begin(), tops.end(), iDialog), tops.end());
}

} // namespace

QAXDialog::QAXDialog(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXCommand(iFather, iName), _style(iStyle) {
  if (!iFather)
    TopDialogs().push_back(this);
}

QAXDialog::~QAXDialog() {
  DropTop(this);
  QAXDlgDelivery::Forget(this);
  for (auto& kind : _kinds)
    kind.second->Release();
}

QAXNotification* QAXDialog::NotificationOfKind(const char* iKind) {
  // Binding to the map's slot lets a new notification be stored in place. Each kind is made once
  // and reused; the dialog keeps the reference until its destructor.
  QAXNotification*& kind = _kinds[iKind];
  if (!kind)
    kind = new QAXDlgNotification(iKind);
  return kind;
}

QAXDialog* QAXDialog::GetFather() const {
  // An owner that is a command but not a dialog gives null, so upward walks stop there.
  return dynamic_cast<QAXDialog*>(GetOwner());
}

std::vector<QAXDialog*> QAXDialog::GetChildren() const {
  std::vector<QAXDialog*> children;
  for (QAXCommand* owned : GetOwnedCommands())
    if (auto* child = dynamic_cast<QAXDialog*>(owned))
      children.push_back(child);
  return children;
}

QAXDialog* QAXDialog::FindChild(const QAXString& iName) const {
  for (QAXDialog* child : GetChildren())
    if (child->GetName() == iName)
      return child;
  return nullptr;
}

QAXDialog* QAXDialog::GetTopDialog() {
  QAXDialog* top = this;
  while (QAXDialog* father = top->GetFather())
    top = father;
  return top;
}

std::vector<QAXDialog*> QAXDialog::GetTopDialogs() {
  // Returned as a copy, so dialogs joining or leaving the list do not disturb a caller's loop.
  return TopDialogs();
}

// Visibility is inherited but sensitivity is not: a sensitive button in an insensitive frame is
// reachable, while one in a hidden frame is not.
int QAXDialog::IsReachable() const {
  if (_sensitivity == QAXDlgInsensitive)
    return 0;
  for (const QAXDialog* d = this; d; d = d->GetFather())
    if (d->_visibility == QAXDlgHide)
      return 0;
  return 1;
}

void QAXDialog::SetIconName(const char* i1, const char* i2, const char* i3, const char* i4) {
  const char* names[4] = {i1, i2, i3, i4};
  for (int i = 0; i < 4; ++i)
    _icons[i] = names[i] ? names[i] : "";
}

QAXString QAXDialog::GetIconName(int iIndex) const {
  return iIndex >= 0 && iIndex < 4 ? _icons[iIndex] : QAXString();
}

void QAXDialog::AddResourcePath(const char* iPath, const char* iCatalog) {
  _resourcePath = iPath ? iPath : "";
  _resourceCatalog = iCatalog ? iCatalog : "";
  _hasResourcePath = true;
}

QAXUnicodeString QAXDialog::TextOf(const std::optional<QAXUnicodeString>& iSet,
                                   const char* iSuffix) const {
  // A text set explicitly wins even when it is empty.
  if (iSet)
    return *iSet;
  const std::string name = GetName().CastToCharPtr();
  const QAXDialog* top = this;
  for (const QAXDialog* d = this; d; d = d->GetFather()) {
    // The nearest dialog with a resource path, this one included, decides alone. Path "Main" and
    // name "Ok" give the key "Main.Ok.Title" in that dialog's catalog.
    if (d->_hasResourcePath) {
      const std::string key = std::string(d->_resourcePath.CastToCharPtr()) + "." + name + iSuffix;
      return QAXMsgCatalog::BuildMessage(d->_resourceCatalog, key.c_str(), nullptr, 0);
    }
    top = d;
  }
  // With no path on the way up, the key is just "Ok.Title", sought in the topmost dialog's
  // catalog.
  const std::string key = name + iSuffix;
  return QAXMsgCatalog::BuildMessage(top->GetTextCatalog(), key.c_str(), nullptr, 0);
}

QAXUnicodeString QAXDialog::GetTitle() const {
  return TextOf(_title, ".Title");
}
QAXUnicodeString QAXDialog::GetHelp() const {
  return TextOf(_help, ".Help");
}
QAXUnicodeString QAXDialog::GetShortHelp() const {
  return TextOf(_shortHelp, ".ShortHelp");
}
QAXUnicodeString QAXDialog::GetLongHelp() const {
  return TextOf(_longHelp, ".LongHelp");
}
QAXUnicodeString QAXDialog::GetAcceleratorString() const {
  return TextOf(_accelerator, ".Accelerator");
}

void QAXDialog::Detach() {
  DetachFromOwner();
  SetFather(nullptr);
}

std::string QAXDialog::DescribeLine() const {
  std::string line = IsA();
  line += " " + QAXDlgSnapshot::Quote(GetName().CastToCharPtr());
  char style[32];
  std::snprintf(style, sizeof style, " style=0x%lx", static_cast<unsigned long>(_style));
  line += style;
  if (_visibility == QAXDlgHide)
    line += " hidden";
  if (_sensitivity == QAXDlgInsensitive)
    line += " insensitive";
  const std::string title = GetTitle().ToUTF8();
  if (!title.empty())
    line += " title=" + QAXDlgSnapshot::Quote(title);
  const std::string help = GetHelp().ToUTF8();
  if (!help.empty())
    line += " help=" + QAXDlgSnapshot::Quote(help);
  // Only the first of the four icons is shown.
  if (_icons[0].GetLengthInByte() > 0)
    line += " icon=" + QAXDlgSnapshot::Quote(_icons[0].CastToCharPtr());
  DescribeLayout(line);
  DescribeContents(line);
  return line;
}

int QAXDialog::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDialog") == 0)
    return 1;
  return QAXCommand::IsAKindOf(iName);
}
