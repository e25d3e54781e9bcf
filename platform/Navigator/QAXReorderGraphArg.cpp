/*
 * Stores the pair of interface identifiers the reorder command works with, copying both so that
 * the caller's IIDs need not outlive the argument.
 */
#include "QAXReorderGraphArg.h"

#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"

QAXReorderGraphArg::QAXReorderGraphArg()
    : _navigate(IID_QAXINavigateObject), _reorder(IID_QAXINavigateObjectMove) {}

QAXReorderGraphArg::QAXReorderGraphArg(const IID& iNavigateIID, const IID& iReorderIID)
    : _navigate(iNavigateIID), _reorder(iReorderIID) {}
