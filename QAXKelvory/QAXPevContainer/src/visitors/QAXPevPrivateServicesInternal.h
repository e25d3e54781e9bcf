// The common walk of one list attribute and the default-values step shared by the walks and
// their wrappers. Library-internal.
#pragma once

#include "QAXPevPrivateServices.h"

class QAXISpecAttrAccess;

namespace qax::pev {

// Submits (iFeature, iAccess, key of iAttrName, element) for each element of the list attribute,
// reading a list of 1000 elements or more in one call. ioError is set (0, 1 or 2).
HRESULT WalkList(QAXISpecObject& iFeature, QAXISpecAttrAccess& iAccess, const char* iAttrName,
                 QAXPevPntdSpecObjVisitor& iVisitor, QAXPevPrivateServices::AttrErrorType& ioError);

// The default values of a persistent-query feature submitted to iVisitor as (query, its access,
// key of "DefaultValues", default values). S_OK and nothing submitted when unset.
HRESULT SubmitPQDefaultValues(QAXISpecObject& iQuery, QAXPevPntdSpecObjVisitor& iVisitor);

} // namespace qax::pev
