/*
 * Copies the registry's tables into plain rows, appending to the caller's vector without clearing
 * it; the rows own their strings and do not depend on the registry afterwards.
 */
#include "QAXDictionaryContents.h"

#include "QAXOmRegistry.h"

// An entry with two late types gives two rows differing only in lateType.
void QAXListDictionaryRows(std::vector<QAXDictionaryRowInfo>& oRows) {
  for (const auto& entry : qax::om::Registry::Get().Entries())
    for (const std::string& lateType : entry->lateTypes)
      oRows.push_back({lateType, entry->interfaceName, entry->className, entry->library});
}

void QAXListDeclaredInterfaces(std::vector<QAXDeclaredInterfaceInfo>& oInterfaces) {
  for (const auto& itf : qax::om::Registry::Get().Declared())
    oInterfaces.push_back({itf->name, itf->iid, itf->library});
}

void QAXListByNameRows(std::vector<QAXByNameRowInfo>& oRows) {
  for (const auto& row : qax::om::Registry::Get().ByName())
    oRows.push_back({row->typeName, row->interfaceName, row->library});
}
