/*
 * The default transition adapter: it ignores its four arguments and answers 1, which lets the
 * change of workshop go ahead.
 */
#include "QAXExtIWorkbenchTransition.h"

QAXImplementClass(QAXExtIWorkbenchTransition, QAXMetaClass::DataExtension, QAXBaseUnknown, nullptr,
                  "ApplicationFrame");

QAXExtIWorkbenchTransition::QAXExtIWorkbenchTransition() = default;

QAXExtIWorkbenchTransition::~QAXExtIWorkbenchTransition() = default;

int QAXExtIWorkbenchTransition::DoTransition(const QAXString&, const QAXString&, const QAXString&,
                                             const QAXString&) {
  return 1;
}
