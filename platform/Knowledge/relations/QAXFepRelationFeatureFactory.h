// Services of the relation factories.
#pragma once

class QAXBaseUnknown;
class QAXDelayedMsgCmd;

class QAXFepRelationFeatureFactory {
public:
  // The process-wide delayed message command, without reference; null for a null factory.
  static QAXDelayedMsgCmd* GetDelayedMsgCmd(QAXBaseUnknown* iFactory);
};
