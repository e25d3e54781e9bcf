// A command header: an identifier bound to a command class of a library, with texts read from
// resource files and an availability flag. Every header made in the process is known by its
// identifier (GetHeaderFromList); when two share one, the one made last answers, unless it
// belongs to a workshop that is not current. A counted object that can subscribe to the frame's
// events; the application frame makes the standard headers at Start and lets them go at Stop.
#pragma once

#include "QAXClassMacros.h"
#include "QAXEventSubscriber.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

#include <vector>

class QAXFrmEditor;

class QAXCommandHeader : public QAXEventSubscriber {
  QAXDeclareClass;

public:
  // Starting the header makes QAXCreateExternalObject(iClass, 0, iLibrary, iArgument).
  QAXCommandHeader(const QAXString& iId, const QAXString& iLibrary, const QAXString& iClass,
                   void* iArgument, int iState);
  // Refers to the header of that identifier already known (its library, class and argument).
  // The host's commands "OpenProperty", "SwapHideShow", "SelectionSave" and "SelectionLoad",
  // when none is known yet, are made then as recorded host commands (QAXHostCommandLog).
  QAXCommandHeader(const QAXString& iId, int iState);
  QAXCommandHeader(const QAXCommandHeader& iOther);
  virtual QAXCommandHeader* Clone() { return new QAXCommandHeader(*this); }

  const QAXString& GetID() const { return _id; }

  // One availability flag that all four set or read, whatever the channel.
  void SetAvailability(int iChannel, int iState);
  void BecomeAvailable() { _available = 1; }
  void BecomeUnavailable() { _available = 0; }
  int IsAvailable() const { return _available; }

  // "QAXFrameHeaders" at level 0, "" beyond.
  virtual QAXString GetResourceFile(int iLevel);
  virtual QAXString GetFrameworkName() { return "ApplicationFrame"; }

  // A set title wins; else key "<id>.Title" (".LongHelp", ".Accelerator", ".Icon") of the
  // resource files of level 0, 1, ...; "" when none has it.
  QAXUnicodeString GetTitle();
  QAXUnicodeString GetDialogLongHelp();
  QAXUnicodeString GetAccelerator();
  QAXString GetIconName();
  void SetTitle(const QAXUnicodeString& iTitle);

  QAXFrmEditor* GetEditor() const { return _editor; }
  void SetEditor(QAXFrmEditor* iEditor) { _editor = iEditor; }

  // Starts the command when the header is available; its object, or null. A recorded host
  // command is logged with its argument and makes nothing.
  QAXBaseUnknown* StartCommand();
  int IsHostCommand() const { return _hostCommand ? 1 : 0; }
  // One of the headers the frame makes and keeps itself (standard and recorded host commands).
  int IsFrameHeader() const { return _frameHeader ? 1 : 0; }

  // The workshop that made the header (the frame names it); empty for the frame's own headers.
  const QAXString& GetWorkshopName() const { return _workshop; }
  void SetWorkshopName(const QAXString& iWorkshop) { _workshop = iWorkshop; }

  // The last header of that identifier still alive, skipping those of a workshop that is not the
  // frame's current one; no reference. Null when none.
  static QAXCommandHeader* GetHeaderFromList(const QAXString& iId, int iFlag = 1);
  // Every header alive, in creation order; no reference.
  static void ListHeaders(std::vector<QAXCommandHeader*>& oHeaders);

  // The standard headers ("Cut", "Copy", "Paste", "PasteSpecial", "Delete", "SelectHeader"):
  // made by the frame's Start, let go by its Stop.
  static void MakeStandardHeaders();
  static void ReleaseStandardHeaders();

  const char* IsA() const override { return "QAXCommandHeader"; }

protected:
  ~QAXCommandHeader() override;

private:
  QAXUnicodeString Text(const char* iSuffix);

  QAXString _id, _library, _class;
  void* _argument = nullptr;
  int _available = 1;
  bool _hasTitle = false;
  QAXUnicodeString _title;
  QAXFrmEditor* _editor = nullptr;
  bool _hostCommand = false;
  bool _frameHeader = false; // not copied: a copy belongs to its maker
  QAXString _workshop;
};
