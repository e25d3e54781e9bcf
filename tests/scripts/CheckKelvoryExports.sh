#!/usr/bin/env bash
# The catalog library exports its name constants, traces and interface identifiers, and nothing
# of the platform it is built on (no platform class's members, no typed-handle or list code).
set -euo pipefail
lib=$1
symbols=$(nm -D --defined-only -C "$lib" | awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }')
status=0
for name in QAXCATALOGTrace QAXQAXPevAUTOTrace \
  strPevCatalogChapter strPevCatalogDescription strPevCatalogLink strPevCatalogLinkObject \
  strPevCatalogPersistentQuery strPevCatalogProduct strPevCatalogValue strPevChapterBrowser \
  strPevFepQuery strPevComponentKind strPevComponents strPevDefaultValues strPevDescLink \
  strPevDescriptions strPevDictionaryType strPevExternalObject strPevIconName strPevImgData \
  strPevItIsAChapter strPevKeywordRef strPevKeywords strPevKeywordsValues strPevListDefaultValues \
  strPevListKeyword strPevLocalStamp strPevName strPevObjectFilter strPevPartName strPevPartNumber \
  strPevPersistentQueries strPevPreview strPevProductLink strPevQuery strPevResolveDescription \
  strPevSequenceNumber strPevSubType strPevValueDouble strPevValueInteger strPevValueString \
  strPevVersion strPevkindIsEndChapter strPevlinkWithDT strPevnumberOfDescriptions \
  strLinkSupportDocument strListOfUUID strPreviewSupportDocument strResolutionMode \
  strSyncResolvedOnlyOnDT strUserInfoComment strUserInfoNameOfURL strUserInfoURL strVStatus \
  IID_QAXICATALOGWorkshopWorkshopFactory IID_QAXICatalogChapterPrivate \
  IID_QAXICatalogDescriptionPrivate IID_QAXICatalogEditorFactory IID_QAXICatalogKeywordFactory \
  IID_QAXICatalogLinkFactory IID_QAXICatalogProduct IID_QAXICatalogVisu IID_QAXINavigateDescription \
  IID_QAXINavigateKeyword IID_QAXIReorderDescription IID_QAXIReorderKeyword \
  IID_QAXICatalogChapter IID_QAXICatalogDescription IID_QAXICatalogLink IID_QAXICatalogQuery \
  IID_QAXICatalogQueryResult; do
  if ! grep -qx -- "$name" <<<"$symbols"; then
    echo "not exported: $name" >&2
    status=1
  fi
done
platform='QAXUnicodeString::|QAXString::|QAXBaseUnknown::|QAXMetaClass::|QAXFillDictionary::|QAX_var<|QAXTrace::|QAXListVal|QAXListPtr|QAXRawCollPV::|QAXError|QAXSysCheck|qax::|Tie_|TIE_|fct_'
# Names only: the library's own functions may take platform types as parameters.
if leaked=$(sed 's/(.*//' <<<"$symbols" | grep -E -- "$platform"); then
  echo "platform symbols exported:" >&2
  echo "$leaked" >&2
  status=1
fi
exit $status
