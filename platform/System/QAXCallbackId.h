// Identifier of a subscription; 0 is none. Identifiers are never reused in a process.
#pragma once

using QAXCallbackId = unsigned long;

namespace qax::events {
QAXCallbackId NewCallbackId();
} // namespace qax::events
