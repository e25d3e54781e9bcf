/*
 * Collects the external links of a whole catalog by walking the container's members. For each one
 * AppendOwnLinks decides from its family type whether the member itself counts as a link and adds
 * a preview link where a local value exists; the links the member lists through its own
 * QAXIExternalLinks follow. The walk owns one reference per member and must give each back, also
 * when it stops early.
 */
#include "QAXPevContainerExternalLinksExt.h"

#include "QAXCatalogFamilyCodes.h"
#include "QAXCatalogServices.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIContainer.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinks.h"
#include "QAXIPersistStorage.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevDescPreviewExternalLink.h"
#include "QAXPevNames.h"
#include "QAXSeqOfBaseUnknown.h"
#include "QAXSpecServices.h"
#include "QAXSysAssert.h"
#include "TIE_QAXIExternalLinks.h"

QAXKelvoryClass(QAXPevContainerExternalLinksExt, 2, QAXBaseUnknown, "catalogContainer");
QAXImplementTIE(QAXIExternalLinks, QAXPevContainerExternalLinksExt, 7);

namespace {

// True when the description's "Preview" holds a value of its own.
bool HasLocalPreview(QAXBaseUnknown& iMember) {
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  bool local = false;
  // A valuated attribute is not enough: a value that is not local to this member gives no link.
  if (SUCCEEDED(QAXCatalogServices::GetAttrAccessAndKey(iMember, strPevPreview, access, key)))
    local = access->IsValuated(key) && QAXSpecIsLocalValue(access, key) == S_OK;
  if (key)
    key->Release();
  if (access)
    access->Release();
  return local;
}

// The member's own link and its preview link.
void AppendOwnLinks(QAXBaseUnknown& iMember, QAXListValQAXBaseUnknown_var& ioLinks) {
  QAXIExternalLink_var link(&iMember);
  if (!link)
    return;
  QAXICatalogDescriptionPrivate_var priv(&iMember);
  QAXICatalogDescription_var description(&iMember);
  // Neither description interface answers, so there is no family type or preview to look at and
  // the link goes in as it is.
  if (!priv && !description) {
    ioLinks.Append(QAXBaseUnknown_var(link));
    return;
  }
  int type = -1;
  // If the type cannot be read and stays -1, no branch below matches, but the preview is still
  // examined.
  if (!!priv)
    priv->GetFamilyType(type);
  else
    type = DescriptionInstance; // no private side yet: a plain description
  if (type == DescriptionInstance || type == FamilyReference) {
    ioLinks.Append(QAXBaseUnknown_var(&iMember));
  } else if (type == FamilyInstance) {
    // FamilyInstance can only have come from the private side, so priv is set here. State 0 means
    // not resolved, and the member is left out.
    int state = 0;
    priv->IsResolvedObjectComputed(state);
    if (state != 0 && !!QAXISpecObject_var(&iMember))
      ioLinks.Append(QAXBaseUnknown_var(&iMember));
  }
  if (!HasLocalPreview(iMember))
    return;
  if (!description) {
    QAXSysCheckFailure("!!HDesc", __FILE__, __LINE__);
    return;
  }
  QAXPevDescPreviewExternalLink* preview = new QAXPevDescPreviewExternalLink(description);
  ioLinks.Append(QAXBaseUnknown_var(static_cast<QAXIExternalLink*>(preview)));
  // The list holds its own reference, so the creating one is dropped.
  preview->Release();
}

} // namespace

HRESULT QAXPevContainerExternalLinksExt::ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) {
  // A container whose content is not in the session lists nothing.
  QAXIPersistStorage_var storage(GetImpl());
  if (!!storage && storage->IsUnloaded())
    return S_OK;
  QAXIContainer_var container(GetImpl());
  if (!container)
    return S_OK;
  QAXSeqOfBaseUnknown members;
  container->ListMembersHere(IID_QAXBaseUnknown, members);
  HRESULT hr = S_OK;
  for (unsigned int i = 0; i < members.length(); ++i) {
    QAXBaseUnknown* member = members[i];
    if (!member) {
      hr = E_FAIL;
      // The members after the null one still carry references that the normal loop would have
      // released.
      for (unsigned int j = i + 1; j < members.length(); ++j)
        if (members[j])
          members[j]->Release();
      break;
    }
    AppendOwnLinks(*member, ioLinks);
    QAXIExternalLinks_var own(member);
    if (!!own) {
      QAXListValQAXBaseUnknown_var listed;
      own->ListExternalLinks(listed);
      ioLinks.Append(listed);
    }
    member->Release();
  }
  return hr;
}
