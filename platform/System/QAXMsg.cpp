/*
 * Builds the text afresh on each call from the stored catalog, key and parameters.
 */
#include "QAXMsg.h"

#include "QAXMsgCatalog.h"

QAXUnicodeString QAXMsg::Build() const {
  return QAXMsgCatalog::BuildMessage(_catalog, _key, _params.data(), (int)_params.size(), "");
}
