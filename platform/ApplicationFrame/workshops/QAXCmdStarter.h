// A button or menu item of a workshop description: starts the command header it is bound to.
#pragma once

#include "QAXCmdAccess.h"

class QAXCommandHeader;

class QAXCmdStarter : public QAXCmdAccess {
public:
  explicit QAXCmdStarter(const QAXString& iName) : QAXCmdAccess(iName) {}

  void SetCommand(const QAXString& iHeaderId, int iFlag);
  const QAXString& GetCommand() const { return _headerId; }
  // The header bound to the starter as GetHeaderFromList finds it, without a reference; null
  // when none is bound or none of that identifier is known.
  QAXCommandHeader* GetHeader(int iFlag) const;

protected:
  ~QAXCmdStarter() override = default;

private:
  QAXString _headerId;
};
