// Small pieces the toolkit tests share: a dialog that counts its destruction, a notification
// kind, a receiver that records what it hears, and a private message catalog.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "QAXDialog.h"
#include "QAXDlgDelivery.h"
#include "QAXMessageBoxLog.h"
#include "QAXMsgCatalog.h"
#include "QAXNotification.h"

namespace kelvory::test {

class ProbeDialog : public QAXDialog {
public:
  ProbeDialog(QAXDialog* iFather, const char* iName, int* ioDestroyed = nullptr)
      : QAXDialog(iFather, iName, 0), _destroyed(ioDestroyed) {}

protected:
  ~ProbeDialog() override {
    if (_destroyed)
      ++*_destroyed;
  }

private:
  int* _destroyed;
};

class NoteNotification : public QAXNotification {
public:
  const char* IsA() const override { return "NoteNotification"; }
};

// Hears NoteNotification from the dialogs it listens to; runs onNote (when set) on each.
class Listener : public QAXCommand {
public:
  void Listen(QAXDialog* iSender, NoteNotification* iKind) {
    AddAnalyseNotificationCB(iSender, iKind, static_cast<QAXCommandMethod>(&Listener::OnNote));
  }
  std::vector<std::string> heard; // names of the senders
  std::function<void(QAXCommand*)> onNote;

protected:
  ~Listener() override = default;

private:
  void OnNote(QAXCommand* iSender, QAXNotification*, void*) {
    heard.push_back(iSender->GetName().CastToCharPtr());
    if (onNote)
      onNote(iSender);
  }
};

// A fresh toolkit state per test, and message catalogs of its own put before the others.
class DialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* previous = std::getenv("QAXResourcePath");
    _previousPath = previous ? previous : "";
    std::filesystem::create_directories(_resources.Path() / "msg");
    setenv("QAXResourcePath", (_resources.Path().string() + ":" + _previousPath).c_str(), 1);
    QAXMsgCatalog::Reset();
    QAXMessageBoxLog::Clear();
    QAXDlgDelivery::ClearCaughtErrors();
  }
  void TearDown() override {
    QAXDlgDelivery::Flush();
    setenv("QAXResourcePath", _previousPath.c_str(), 1);
    QAXMsgCatalog::Reset();
    QAXMessageBoxLog::Clear();
    QAXDlgDelivery::ClearCaughtErrors();
  }
  void WriteCatalog(const std::string& iName, const std::string& iContent) {
    WriteFile((_resources.Path() / "msg" / (iName + ".msg")).string(), iContent);
  }

  TempDir _resources;
  std::string _previousPath;
};

} // namespace kelvory::test
