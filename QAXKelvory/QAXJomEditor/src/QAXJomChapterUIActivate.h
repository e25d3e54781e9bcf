// UI activation of a chapter or a query result: the catalog workshop with the select command as
// its default command.
#pragma once

#include "QAXExtIUIActivate.h"
#include "QAXKelvoryRegistration.h"

class QAXJomChapterUIActivate : public QAXExtIUIActivate {
  QAXDeclareClass;

public:
  QAXJomChapterUIActivate();

protected:
  ~QAXJomChapterUIActivate() override;
};
