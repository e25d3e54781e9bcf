/*
 * Binds a starter to a header by identifier, looked up again on each GetHeader call.
 */
#include "QAXCmdStarter.h"

#include "QAXCommandHeader.h"

void QAXCmdStarter::SetCommand(const QAXString& iHeaderId, int) {
  _headerId = iHeaderId;
}

QAXCommandHeader* QAXCmdStarter::GetHeader(int iFlag) const {
  if (_headerId == "")
    return nullptr;
  return QAXCommandHeader::GetHeaderFromList(_headerId, iFlag);
}
