#!/usr/bin/env bash
# CheckKelvoryExports.sh LIBQAXKELVORY LIBQAXPLATFORM
# The catalog library exports its interface and nothing else: the name constants, traces and
# interface identifiers, the creation functions, the catalog interfaces, the exported classes and
# free functions (and the few internal services that the tests call by symbol). The platform
# exports its own API and no instance of the standard library's templates.
# Every defined dynamic symbol outside these is printed and fails the check.
set -euo pipefail
kelvory=$1
platform=$2
status=0

# Demangled names, one per line, without address and type.
names() { nm -D --defined-only -C "$1" | awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

constants='strPevCatalogChapter strPevCatalogDescription strPevCatalogLink strPevCatalogLinkObject
  strPevCatalogPersistentQuery strPevCatalogProduct strPevCatalogValue strPevChapterBrowser
  strPevFepQuery strPevComponentKind strPevComponents strPevDefaultValues strPevDescLink
  strPevDescriptions strPevDictionaryType strPevExternalObject strPevIconName strPevImgData
  strPevItIsAChapter strPevKeywordRef strPevKeywords strPevKeywordsValues strPevListDefaultValues
  strPevListKeyword strPevLocalStamp strPevName strPevObjectFilter strPevPartName strPevPartNumber
  strPevPersistentQueries strPevPreview strPevProductLink strPevQuery strPevResolveDescription
  strPevSequenceNumber strPevSubType strPevValueDouble strPevValueInteger strPevValueString
  strPevVersion strPevkindIsEndChapter strPevlinkWithDT strPevnumberOfDescriptions
  strLinkSupportDocument strListOfUUID strPreviewSupportDocument strResolutionMode
  strSyncResolvedOnlyOnDT strUserInfoComment strUserInfoNameOfURL strUserInfoURL strVStatus
  QAXCATALOGTrace QAXQAXPevAUTOTrace'
classes='QAXCatalogServices QAXCatalogSpecServices QAXPevPrivateServices
  QAXCatalogApplicationServices QAXPevPntdSpecObjVisitor QAXPevPntdChapterVisitor
  QAXPevPntdChapterExceptExtVisitor QAXPevPntdDescKVVisitor QAXPevPntdPQDVVisitor
  QAXPevPntdChapterListFiller QAXPevPntdChapterExceptExtListFiller QAXPevPntdDescListFiller
  QAXPevPntdPQListFiller QAXPevPntdSpecObjListFiller QAXPevPntngAttrAccessListFiller
  QAXPevPntngAttrAccess QAXCatalogDescriptionExt QAXCatalogLink
  QAXCatalogQueryResult QAXCatalogProtectedServices QAXPevDTCache QAXPevDTCacheItem
  QAXPartFamilyDesignTableHelper QAXTRZInstantiation QAXECatalogNewFromDocument
  QAXECatalogResolvedDocument
  QAXCatalogWindow QAXCatalogQueryResultVisu QAXCatalogIconsTabPage QAXJomDescriptionPreviewFrame
  QAXJomFrameQuery
  QAXJomPanelQuery QAXJomFrameKeywordValue QAXJomFrameReferenceTable QAXJomQueryResultTableFrame
  QAXJomFrameGenerativeTable QAXJomRunCmd QAXJomRunQueryCmd QAXJomViewServices
  QAXCatalogNode'
functions='InitCatalogDocument ListKeywordsOfSubChapters FindFatherChapter GetDocDisplayName
  ChapterCreationServicesFromDesignTable UpdateFamily UpdateDescriptionService GetPartFromOrvane
  QAXCatalogFamilyPreCond ReportCatalogMessage GetCatalogVersion CheckVaultModeCompatibility
  DisplayResolveItem GetSubChapter GetSubChapterDescription GetBrokenChapter GetRecordLevel
  IsRecordUpLevel SetNoMultiMsgPanelMode QAXKelvoryMarker
  QAXCatalogChapterExt::IsDescriptionNameUsed QAXCatalogChapterExt::NoteDescriptionRenamed
  QAXCatalogChapterExt::DropDescriptionNames
  ResetChapterKeywordCache IsIntermediateChapterFeature SetIntermediateChapterFeature
  QAXCatalogChapterExtForExpr::GoToFirstDescription
  QAXCatalogChapterExtForExpr::GoToNextDescription QAXCatalogChapterExtForExpr::GoToDescription'

alt() { tr -s ' \n' '|' <<<"$1" | sed 's/^|//; s/|$//'; }
special='(vtable|typeinfo|typeinfo name|VTT|construction vtable) for'
allowed="^($(alt "$constants"))\$"
allowed+="|^IID_QAXI[A-Za-z]+\$"
allowed+="|^Create(TIE|BOA)QAXI?[A-Za-z_]+\\("
allowed+="|^QAXI[A-Za-z]+::(ClassId|ClassName|MetaObject)\\(\\)\$|^$special QAXI[A-Za-z]+\$"
allowed+="|^($(alt "$classes"))::|^$special ($(alt "$classes"))\$"
allowed+="|^(non-)?virtual thunk to ($(alt "$classes"))::"
allowed+="|^($(alt "$functions"))\\("

kelvory_names=$(names "$kelvory")
if leaked=$(grep -Ev -- "$allowed" <<<"$kelvory_names"); then
  echo "$(basename "$kelvory") exports symbols outside its interface:" >&2
  echo "$leaked" >&2
  status=1
fi
for name in $constants IID_QAXICATALOGWorkshopWorkshopFactory IID_QAXICatalogChapterPrivate \
  IID_QAXICatalogDescriptionPrivate IID_QAXICatalogEditorFactory IID_QAXICatalogKeywordFactory \
  IID_QAXICatalogLinkFactory IID_QAXICatalogProduct IID_QAXICatalogVisu IID_QAXINavigateDescription \
  IID_QAXINavigateKeyword IID_QAXIReorderDescription IID_QAXIReorderKeyword \
  IID_QAXICatalogChapter IID_QAXICatalogDescription IID_QAXICatalogLink IID_QAXICatalogQuery \
  IID_QAXICatalogQueryResult; do
  if ! grep -qx -- "$name" <<<"$kelvory_names"; then
    echo "not exported: $name" >&2
    status=1
  fi
done
if ! grep -q -- '^ReportCatalogMessage(' <<<"$kelvory_names"; then
  echo "not exported: ReportCatalogMessage" >&2
  status=1
fi
# The catalog window, its search side and the run commands, by the members other libraries call.
while IFS= read -r member; do
  if ! grep -qxF -- "$member" <<<"$kelvory_names"; then
    echo "not exported: $member" >&2
    status=1
  fi
done <<'MEMBERS'
QAXCatalogWindow::QAXCatalogWindow(QAXString const&, QAXBaseUnknown*, QAXFrmEditor*)
QAXCatalogWindow::OnChapterActivation(QAXICatalogQueryResult const*, int)
QAXCatalogWindow::DuplicateWindow()
QAXCatalogWindow::UpdateDepth()
QAXCatalogWindow::MetaObject()
typeinfo for QAXCatalogWindow
GetCatalogVersion()
SetNoMultiMsgPanelMode(int)
QAXJomFrameQuery::QAXJomFrameQuery(unsigned int, QAXDialog*, QAXString const&, unsigned long long)
QAXJomFrameQuery::BuildQuery()
QAXJomFrameQuery::GetQueryChangedNotification()
QAXJomFrameQuery::SetQueryText(QAXUnicodeString const&, int)
QAXJomFrameQuery::SetCurrentChapter(QAXICatalogChapter const*)
QAXJomFrameQuery::SetKeywordList(QAXListValQAXICatalogKeyword_var const*)
QAXJomFrameQuery::HideWindow()
QAXJomFrameKeywordValue::QAXJomFrameKeywordValue(QAXDialog*, int, QAXString const&, unsigned long long)
QAXJomFrameKeywordValue::Build()
QAXJomFrameKeywordValue::SetParameter(QAX_var<QAXIFepParm> const&)
QAXJomFrameKeywordValue::AddExpression(QAXUnicodeString&)
QAXJomFrameKeywordValue::AddQuickExpression(QAXUnicodeString const&, QAXUnicodeString&)
QAXJomPanelQuery::QAXJomPanelQuery(unsigned int, QAXDialog*, QAXString const&, unsigned long long)
QAXJomPanelQuery::MetaObject()
QAXJomPanelQuery::Build(QAXICatalogChapter const*, int)
QAXJomPanelQuery::SetCurrentChapter(QAXICatalogChapter const*, int)
QAXJomPanelQuery::SetKeywordList(QAXListValQAXICatalogKeyword_var const*)
QAXJomPanelQuery::Update()
QAXJomPanelQuery::GetFilter()
QAXJomPanelQuery::QuickFill(QAXUnicodeString const&)
QAXJomRunCmd::RunCopyDescription(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunDeleteDescription(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunEditChapterKeywords(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunEditCurrentChapter(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunEditReferencedChapter(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunOpenEditorFromDescription(QAX_var<QAXICatalogDescription> const&, int)
QAXJomRunCmd::RunPublishCatalogObject(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunResolveDescription(QAX_var<QAXICatalogDescription> const&)
QAXJomRunCmd::RunInstantiateLink(QAXICatalogLink const*, QAXICatalogBrowser const*, int, int)
QAXJomRunCmd::ValuateDescriptionWithLiteral(QAX_var<QAXICatalogDescription>&, QAXUnicodeString const&, QAX_var<QAXIFepParm> const&)
QAXJomRunCmd::ValuateLiteralWithDescription(QAX_var<QAXIFepParm>&, QAXUnicodeString const&, QAX_var<QAXICatalogDescription> const&)
QAXJomViewServices::GetQryResVisuLimit()
QAXJomDescriptionPreviewFrame::QAXJomDescriptionPreviewFrame(QAXDlgFrame*, QAXString const&, int, int, unsigned long long)
QAXJomDescriptionPreviewFrame::QAXJomDescriptionPreviewFrame(QAXDlgFrame*, QAXString const&, unsigned long long)
QAXJomDescriptionPreviewFrame::UpdatePixelIconViewer(QAX_var<QAXICatalogDescription> const&)
QAXJomDescriptionPreviewFrame::UpdatePixelIconViewer(QAXBaseUnknown*)
QAXJomDescriptionPreviewFrame::Clean()
QAXJomDescriptionPreviewFrame::GetPreviewViewerSize(int&, int&)
QAXJomDescriptionPreviewFrame::MetaObject()
typeinfo for QAXJomDescriptionPreviewFrame
QAXCatalogQueryResultVisu::QAXCatalogQueryResultVisu()
QAXCatalogQueryResultVisu::BuildRep()
QAXCatalogQueryResultVisu::BuildHighlightLook(QAXRep*, QAXPathElement*, QAXRepPath*)
QAXCatalogQueryResultVisu::UnreferenceRep()
typeinfo for QAXCatalogQueryResultVisu
QAXJomRunQueryCmd::RunDeletePersistentQuery(QAXListValQAXICatalogPersistentQuery_var const*)
QAXJomRunQueryCmd::RunResolveQuery(QAXListValQAXICatalogPersistentQuery_var const*)
QAXJomRunQueryCmd::RunResetQuery(QAXListValQAXICatalogPersistentQuery_var const*)
QAXJomRunQueryCmd::RunEditDefaultValue(QAX_var<QAXICatalogPersistentQuery> const&)
typeinfo for QAXJomFrameQuery
typeinfo for QAXJomFrameKeywordValue
typeinfo for QAXJomPanelQuery
QAXJomQueryResultTableFrame::QAXJomQueryResultTableFrame(QAXDialog*, QAXString const&, int, unsigned long long)
QAXJomQueryResultTableFrame::MetaObject()
QAXJomQueryResultTableFrame::AttachToCSO(QAXCSO*)
QAXJomQueryResultTableFrame::AttachToPSO(QAXPSO*)
QAXJomQueryResultTableFrame::AttachToHSO(QAXHSO*)
QAXJomQueryResultTableFrame::SetQueryResult(QAXICatalogQueryResult const*, unsigned char)
QAXJomQueryResultTableFrame::Update(unsigned char)
QAXJomQueryResultTableFrame::CleanUp(int)
QAXJomQueryResultTableFrame::GetSelectedDescription()
QAXJomQueryResultTableFrame::SetSelectedDescription(QAX_var<QAXICatalogDescription> const&, int)
QAXJomQueryResultTableFrame::ResetColumnScroll()
QAXJomQueryResultTableFrame::GetSelectDescNotification()
QAXJomQueryResultTableFrame::GetActivateDescNotification()
typeinfo for QAXJomQueryResultTableFrame
QAXCatalogNode::QAXCatalogNode()
QAXCatalogNode::UpdateElem(QAXNavigInstance*)
QAXCatalogNode::ProcessAfterAction()
QAXCatalogNode::ComputeDecoration(QAXNavigInstance*)
QAXCatalogNode::AddMask(QAXNavigInstance*)
QAXCatalogNode::GetViewer()
QAXCatalogNode::GetEditor()
QAXCatalogNode::MetaObject()
typeinfo for QAXCatalogNode
CreateTIEQAXINavigElementQAXCatalogNode(QAXBaseUnknown*, QAXBaseUnknown*)
CreateTIEQAXINavigModifyQAXCatalogNode(QAXBaseUnknown*, QAXBaseUnknown*)
CreateTIEQAXINavigElementQAXJomContainerGraphModify(QAXBaseUnknown*, QAXBaseUnknown*)
CreateTIEQAXINavigModifyQAXJomContainerGraphModify(QAXBaseUnknown*, QAXBaseUnknown*)
CreateBOAQAXINavigateObjectQAXCatalogChapterNode(QAXBaseUnknown*, QAXBaseUnknown*)
CreateBOAQAXINavigateObjectQAXCatalogQueryResultNode(QAXBaseUnknown*, QAXBaseUnknown*)
CreateBOAQAXINavigateObjectQAXJomContainerNode(QAXBaseUnknown*, QAXBaseUnknown*)
QAXJomFrameReferenceTable::QAXJomFrameReferenceTable(QAXDialog*, QAXString const&, int, unsigned long long)
QAXJomFrameReferenceTable::SetQueryResult(QAXICatalogQueryResult const*)
QAXJomFrameReferenceTable::Update()
QAXJomFrameReferenceTable::CleanUp(int)
QAXJomFrameReferenceTable::GetSelectedDescription()
QAXJomFrameReferenceTable::SetSelectedDescription(QAX_var<QAXICatalogDescription>, int)
QAXJomFrameReferenceTable::ResetColumnScroll()
QAXJomFrameReferenceTable::AttachToCSO(QAXCSO*)
QAXJomFrameReferenceTable::GetSelectDescNotification()
QAXJomFrameReferenceTable::GetActivateDescNotification()
QAXJomFrameReferenceTable::MetaObject()
typeinfo for QAXJomFrameReferenceTable
QAXJomFrameGenerativeTable::QAXJomFrameGenerativeTable(QAXDialog*, QAXString const&, int, unsigned long long)
QAXJomFrameGenerativeTable::SetQueryResult(QAXICatalogQueryResult const*)
QAXJomFrameGenerativeTable::Update()
QAXJomFrameGenerativeTable::CleanUp(int)
QAXJomFrameGenerativeTable::GetSelectedQuery()
QAXJomFrameGenerativeTable::GetMultiSelectedQuery()
QAXJomFrameGenerativeTable::GetSelectedFamily()
QAXJomFrameGenerativeTable::SetSelectedQuery(QAX_var<QAXICatalogDescription>, int)
QAXJomFrameGenerativeTable::AttachToCSO(QAXCSO*)
QAXJomFrameGenerativeTable::MetaObject()
typeinfo for QAXJomFrameGenerativeTable
MEMBERS
# The workshop module's creation functions, and its classes kept inside.
for creator in CreateTIEQAXIWorkshopCATALOGWorkshop \
  CreateTIEQAXICATALOGWorkshopWorkshopFactoryCATALOGWorkshopFactory \
  CreateTIEQAXIWorkbenchTransitionQAXCatalogTransition; do
  if ! grep -q -- "^$creator(" <<<"$kelvory_names"; then
    echo "not exported: $creator" >&2
    status=1
  fi
done
for hidden in CATALOGWorkshop CATALOGWorkshopFactory QAXCATALOGCmdHeader QAXCatalogTransition \
  QAXICATALOGWorkshopConfiguration QAXICATALOGWorkshopAddin; do
  if grep -q -- "^$hidden::\|for $hidden\$" <<<"$kelvory_names"; then
    echo "exported though internal: $hidden" >&2
    status=1
  fi
done
# The editor module's UI activation, in-place sites and contextual sub-menus: their creation
# functions exported, the classes kept inside.
for creator in CreateTIEQAXIUIActivateQAXJomChapterUIActivate \
  CreateTIEQAXIUIActivateQAXJomContainerUIActivate CreateTIEQAXInPlaceSiteQAXJomChapterInPlaceSite \
  CreateTIEQAXInPlaceSiteQAXJomContainerInPlaceSite \
  CreateTIEQAXIContextualSubMenuQAXJomChapterContextualSubMenu \
  CreateTIEQAXIContextualSubMenuQAXJomDescContextualSubMenu; do
  if ! grep -q -- "^$creator(" <<<"$kelvory_names"; then
    echo "not exported: $creator" >&2
    status=1
  fi
done
for hidden in QAXJomChapterUIActivate QAXJomContainerUIActivate QAXJomChapterInPlaceSite \
  QAXJomContainerInPlaceSite QAXJomChapterContextualSubMenu QAXJomDescContextualSubMenu \
  QAXJomSubMenuChain; do
  if grep -q -- "^$hidden::\|for $hidden\$" <<<"$kelvory_names"; then
    echo "exported though internal: $hidden" >&2
    status=1
  fi
done
# The classes that the view and editor modules register without exporting them stay inside.
for hidden in QAXJomFrameBasicQuery QAXJomQueryChangedNotification QAXJomPanelPublishingPath \
  QAXJomSelectRepTableNotification QAXJomActivateRepTableNotification \
  QAXCatalogChapterNode QAXCatalogQueryResultNode QAXJomContainerNode QAXJomContainerGraphModify; do
  if grep -q -- "^$hidden::\|for $hidden\$" <<<"$kelvory_names"; then
    echo "exported though internal: $hidden" >&2
    status=1
  fi
done

# The platform: judged on mangled names, since a demangled std:: instance may begin with a
# platform return type. A name of the standard library starts, after the special-name and
# qualifier prefixes, with one of its abbreviations (St, Sa, ...) or a reserved "__" name.
std_mangled='^_Z(Z|GVZ|GV|T[VISTCHW]|Th[n0-9_]*|Tv[0-9n_]*)?N?[rVKRO]*(S[tabsiod]|[0-9]+__)'
# The placement forms of operator new and delete come from <new>.
foreign_mangled='^_Z(nw|na|dl|da)'
if leaked=$(nm -D --defined-only "$platform" | awk '{ print $3 }' |
  grep -E -- "$std_mangled|$foreign_mangled" | c++filt); then
  echo "$(basename "$platform") exports symbols of the standard library:" >&2
  echo "$leaked" >&2
  status=1
fi
# Its C names are its own (identifiers, C functions), never another library's (sqlite3_, png_...).
if leaked=$(nm -D --defined-only "$platform" | awk '{ print $3 }' | grep -v '^_Z' |
  grep -Ev '^(IID_|CLSID_)?[A-Z][A-Za-z0-9_]*$'); then
  echo "$(basename "$platform") exports C names that are not its own:" >&2
  echo "$leaked" >&2
  status=1
fi
exit $status
