/*
 * Hands out one shared command object, built on the first call.
 */
#include "QAXFepRelationFeatureFactory.h"

#include "QAXDelayedMsgCmd.h"

QAXDelayedMsgCmd* QAXFepRelationFeatureFactory::GetDelayedMsgCmd(QAXBaseUnknown* iFactory) {
  static QAXDelayedMsgCmd command;
  return iFactory ? &command : nullptr;
}
