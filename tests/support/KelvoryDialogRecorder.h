// Hears what dialogs send: each subscription has a label, and every notification heard appends
// its label to `heard`, in delivery order. Optionally runs a step on each (a test's own reaction).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QAXCommand.h"
#include "QAXNotification.h"

namespace kelvory::test {

class DialogRecorder : public QAXCommand {
public:
  // Made with one reference, released by the test.
  DialogRecorder() = default;

  // Labels must outlive the recorder (string literals).
  void Hear(QAXCommand* iSender, QAXNotification* iKind, const char* iLabel) {
    AddAnalyseNotificationCB(iSender, iKind,
                             static_cast<QAXCommandMethod>(&DialogRecorder::OnHeard),
                             const_cast<char*>(iLabel));
  }
  void Clear() { heard.clear(); }

  std::vector<std::string> heard;
  std::function<void(const std::string&)> onHeard;

protected:
  ~DialogRecorder() override = default;

private:
  void OnHeard(QAXCommand*, QAXNotification*, void* iClientData) {
    const std::string label = static_cast<const char*>(iClientData);
    heard.push_back(label);
    if (onHeard)
      onHeard(label);
  }
};

} // namespace kelvory::test
