// The chain of menu items a contextual sub-menu keeps between two requests: starters and
// separators made with the sub-menu persistence, linked in menu order. The chain owns its items.
#pragma once

class QAXCmdAccess;
class QAXCmdStarter;
class QAXString;

class QAXJomSubMenuChain {
public:
  QAXJomSubMenuChain() = default;
  ~QAXJomSubMenuChain() { Release(); }
  QAXJomSubMenuChain(const QAXJomSubMenuChain&) = delete;
  QAXJomSubMenuChain& operator=(const QAXJomSubMenuChain&) = delete;

  // Releases every item, one by one from the first (each cut from the next before it goes).
  void Release();
  // Appends an item that starts the header of that identifier, or a named separator.
  QAXCmdStarter* AddStarter(const QAXString& iHeaderId);
  void AddSeparator(const QAXString& iName);

  // Without ownership; null while empty.
  QAXCmdAccess* First() const { return _first; }

private:
  void Append(QAXCmdAccess* iItem);

  QAXCmdAccess* _first = nullptr;
  QAXCmdAccess* _last = nullptr;
};
