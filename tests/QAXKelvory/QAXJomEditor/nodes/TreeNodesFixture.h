// A catalog read through the navigation interface of its objects, as the tree reads it: the
// children of an object (null told apart from empty) and the label of each.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXINavigateObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"

namespace kelvory::test {

// The object's label: the first identificator; "<none>" without any, "<no navigation>" when
// the object has no navigation interface.
inline std::string LabelOf(QAXBaseUnknown* iObject) {
  QAXINavigateObject_var navigate(iObject);
  if (!navigate)
    return "<no navigation>";
  std::unique_ptr<QAXListValQAXUnicodeString> texts(navigate->GetIdentificators());
  if (!texts || texts->Size() < 1)
    return "<none>";
  return (*texts)[1].ToUTF8();
}

// The labels of the object's children in order; nullopt when it answers null.
inline std::optional<Names> ChildLabels(QAXBaseUnknown* iObject) {
  QAXINavigateObject_var navigate(iObject);
  if (!navigate)
    return std::nullopt;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(navigate->GetChildren());
  if (!children)
    return std::nullopt;
  Names labels;
  for (int i = 1; i <= children->Size(); ++i)
    labels.push_back(LabelOf((*children)[i]));
  return labels;
}

// The object's children as handles, in order (empty for null).
inline std::vector<QAXBaseUnknown_var> ChildrenOf(QAXBaseUnknown* iObject) {
  std::vector<QAXBaseUnknown_var> held;
  QAXINavigateObject_var navigate(iObject);
  if (!navigate)
    return held;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> children(navigate->GetChildren());
  if (children)
    for (int i = 1; i <= children->Size(); ++i)
      held.push_back((*children)[i]);
  return held;
}

} // namespace kelvory::test
