// The in-place site of a chapter or a query result: the frame's adapter answers everything.
#pragma once

#include "QAXExtInPlaceSite.h"
#include "QAXKelvoryRegistration.h"

class QAXJomChapterInPlaceSite : public QAXExtInPlaceSite {
  QAXDeclareClass;

public:
  QAXJomChapterInPlaceSite();

protected:
  ~QAXJomChapterInPlaceSite() override;
};
