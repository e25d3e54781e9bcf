// UI activation of the catalog container: the select command as its default command, and the
// catalog workshop only when the container lies in a catalog document. Both names come from the
// container's document, which the extension can reach only once it is bound to the container:
// they are set on the first question, then kept. Without a document it names nothing.
#pragma once

#include "QAXExtIUIActivate.h"
#include "QAXKelvoryRegistration.h"

class QAXJomContainerUIActivate : public QAXExtIUIActivate {
  QAXDeclareClass;

public:
  QAXJomContainerUIActivate();

  QAXString GetWorkshop() override;
  QAXString GetDefaultCommand() override;

protected:
  ~QAXJomContainerUIActivate() override;

private:
  void ReadDocument();

  bool _read = false;
};
