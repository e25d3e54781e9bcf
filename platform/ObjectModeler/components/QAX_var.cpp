/*
 * Throws for the null handle check of every QAX_var type, with a null name becoming an empty one.
 */
#include "QAX_var.h"

#include "QAXError.h"

void QAXThrowNullHandle(const char* iInterfaceName) {
  throw QAXNullHandleException(iInterfaceName ? iInterfaceName : "");
}
