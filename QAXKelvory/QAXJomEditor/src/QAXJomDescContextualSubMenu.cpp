/*
 * Builds the description's menu items from what the description points to. The edit entry comes
 * first in each menu; the rest depends on the component kind, the document identifier and the
 * family type, read from the description or from the one it points to. Each test that fails
 * returns the chain built so far, so the order of the tests decides which entries appear. The
 * chain member owns the items.
 */
#include "QAXJomDescContextualSubMenu.h"

#include "QAXCatalogComponentKind.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXCatalogInternalServices.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "TIE_QAXIContextualSubMenu.h"

QAXKelvoryClass(QAXJomDescContextualSubMenu, 2, QAXBaseUnknown, "QAXCatalogDescription");
QAXImplementTIE(QAXIContextualSubMenu, QAXJomDescContextualSubMenu, 7);

namespace {

// What the description's document identifier tells: a part document, stored as a file.
struct DocumentOf {
  bool part = false;
  bool fileStored = false;
};

// Needs a non-null description. Both flags stay false when the identifier can't be had, which
// leaves out the entries that depend on them.
DocumentOf ReadDocument(QAXICatalogDescription* iDescription) {
  DocumentOf answer;
  QAXIDocId* docId = nullptr;
  if (FAILED(iDescription->GetObjectDocId(docId)) || !docId)
    return answer;
  answer.part = docId->GetType() == "QAXPart";
  if (QAXBaseUnknown* storage = docId->GetStorage()) {
    // GetImpl is used as a borrowed pointer and only the storage is released, after the type test
    // has finished with both.
    QAXBaseUnknown* impl = storage->GetImpl();
    answer.fileStored = impl && impl->IsAKindOf("File");
    storage->Release();
  }
  docId->Release();
  return answer;
}

bool IsFamilyMember(QAXICatalogDescription* iDescription) {
  QAXICatalogDescriptionPrivate_var description(iDescription);
  int type = -1;
  // The handle is tested first, so a description without the private interface is simply no
  // member.
  return !!description && SUCCEEDED(description->GetFamilyType(type)) && type == FamilyInstance;
}

} // namespace

QAXJomDescContextualSubMenu::QAXJomDescContextualSubMenu() = default;

QAXJomDescContextualSubMenu::~QAXJomDescContextualSubMenu() = default;

QAXCmdAccess* QAXJomDescContextualSubMenu::GetContextualSubMenu() {
  _chain.Release();
  _chain.AddStarter("DescriptionEdit");
  QAXICatalogDescription_var own(GetImpl());
  if (!own)
    return _chain.First();
  // Asked of the description itself and not of the one it points to, so the resolve entry below
  // reflects the selected description even when looked changes.
  const int resolvable = DisplayResolveItem(static_cast<QAXICatalogDescription*>(own));

  // A description pointing to another description is looked at through it, one step only.
  QAXICatalogDescription_var looked = own;
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  HRESULT read = own->KindOf(kind);
  if (SUCCEEDED(read) && kind == COMPONENT_DESCRIPTION) {
    QAXBaseUnknown* pointed = nullptr;
    // Another success code than S_OK, or a null object, keeps looked on the description itself.
    // Its kind is then still COMPONENT_DESCRIPTION, so the document entries are not reached.
    if (own->GetObject(pointed) == S_OK && pointed) {
      // The handle holds the object from here on, so the reference obtained from GetObject can be
      // given back.
      looked = QAXICatalogDescription_var(pointed);
      pointed->Release();
      // Overwrites kind with that of the pointed description. If that is again
      // COMPONENT_DESCRIPTION, no further step follows and the menu ends without document entries.
      // A pointed object that is no description turns read into a failure.
      read = !looked ? E_FAIL : looked->KindOf(kind);
    }
  }

  // Tested before read and kind, because a sub-chapter needs neither: it gets the resolve entry or
  // nothing more.
  if (!!looked && looked->IsObjectASubchapter()) {
    if (resolvable) {
      _chain.AddSeparator("Separator1");
      _chain.AddStarter("QAXJomOnResolveHdr");
    }
    return _chain.First();
  }
  if (FAILED(read) || kind != COMPONENT_DOCUMENT)
    return _chain.First();

  _chain.AddSeparator("Separator1");
  _chain.AddStarter("DescriptionLoad");
  // looked can't be null here: a null handle has set read to E_FAIL and returned above.
  const DocumentOf document = ReadDocument(looked);
  if (document.part)
    _chain.AddStarter("DescriptionLoadNew");
  if (resolvable)
    _chain.AddStarter("QAXJomOnResolveHdr");
  // For a resolvable family instance whose document is a part stored as a file, the menu is
  // DescriptionEdit, Separator1, DescriptionLoad, DescriptionLoadNew, QAXJomOnResolveHdr,
  // DescriptionLoadRef, DescriptionLoadRefNew. If the document is no part, both entries ending in
  // "New" drop out.
  if (IsFamilyMember(looked)) {
    _chain.AddStarter("DescriptionLoadRef");
    if (document.part && document.fileStored)
      _chain.AddStarter("DescriptionLoadRefNew");
  }
  return _chain.First();
}
