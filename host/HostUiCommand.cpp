// kelvory ui CATALOG [SCRIPT]: opens the catalog for editing in the headless frame, plays the
// driver actions of SCRIPT (a file, or "-" for standard input) and prints the snapshots it asks
// for; with no script, the snapshot of the window as opened.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "HostCatalog.h"
#include "HostCommands.h"
#include "HostUiScript.h"
#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXDlgSnapshot.h"
#include "QAXError.h"
#include "QAXExternalObjectLog.h"
#include "QAXHostCommandLog.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMessageBoxLog.h"
#include "QAXSysAssert.h"
#include "QAXWorkshopManager.h"

namespace kelvory::host {

namespace {

// Also the default path of the Snapshot action, so a bare Snapshot in a script and a run without a
// script start from the same widget.
const char* kWindow = "catalogWindow";

// What an action's arguments are: a widget path, a text, a number, a list of numbers, or a
// description named by its name.
enum class Kind { Path, Text, Number, List, Description };

struct Player;

// One row of the script's vocabulary. Play finds it by name, lets ArgumentRefusal compare the line
// with it and only then calls run.
struct Action {
  const char* name;
  // Positional: entry i describes argument i of the line. ActionRefusal also relies on the layout,
  // expecting a widget path at index 0 and a description at index 1.
  std::vector<Kind> arguments;
  int optional; // how many of the last arguments may be left out
  // Called only after ArgumentRefusal accepted the line, so it may index the required arguments
  // without checking the size. An optional argument must still be tested for, as Snapshot does.
  HRESULT (*run)(Player& ioPlayer, const std::vector<UiArgument>& iArguments);
};

// State that lasts for the whole script. The three counters are positions in logs kept elsewhere,
// so each snapshot prints only the entries added since the previous one.
struct Player {
  // Borrowed, and must be set before Description is called, which uses it without a null test.
  OpenCatalog* catalog = nullptr;
  // Message boxes, commands started by name and host commands already printed.
  std::size_t boxesShown = 0, commandsShown = 0, hostCommandsShown = 0;

  // The first description of that name, walking every chapter in order; one reference.
  QAXICatalogDescription* Description(const std::string& iName) const;
  // The dialogs under iPath, with the current workshop after them when asked.
  void PrintSnapshot(const char* iPath, bool iWithWorkshop);
};

QAXICatalogDescription* Player::Description(const std::string& iName) const {
  QAXICatalogChapterFactory* factory = catalog->Factory();
  if (!factory)
    return nullptr;
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(factory->ListChapters());
  // The list is already fetched, so the factory reference is given back here, before the loops
  // with their early return.
  factory->Release();
  const QAXUnicodeString wanted = QAXUnicodeString(iName.c_str());
  // These lists count from 1, so the bound is inclusive. A null list ends the loop at once, and a
  // null chapter gives a null description list, so both are skipped as if empty.
  for (int c = 1; chapters && c <= chapters->Size(); ++c) {
    QAXICatalogChapter* chapter = (*chapters)[c];
    std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(
        chapter ? chapter->ListDescriptions() : nullptr);
    for (int d = 1; descriptions && d <= descriptions->Size(); ++d) {
      QAXICatalogDescription* description = (*descriptions)[d];
      QAXUnicodeString name;
      if (description && SUCCEEDED(description->GetName(name)) && name == wanted) {
        // The list that holds this element is destroyed on return. The added reference is the one
        // the caller has to release.
        description->AddRef();
        return description;
      }
    }
  }
  return nullptr;
}

// The snapshot, then the message boxes shown since the last one.
void Player::PrintSnapshot(const char* iPath, bool iWithWorkshop) {
  std::string text = QAXDlgDriver::Snapshot(iPath);
  if (iWithWorkshop) {
    const std::string workshop = QAXWorkshopManager::Snapshot();
    if (!workshop.empty()) {
      // The heading must start on its own line. If the dialog text is empty or already ends in a
      // newline, nothing is inserted.
      if (!text.empty() && text.back() != '\n')
        text += '\n';
      text += "Workshop\n" + workshop;
    }
  }
  std::fputs(text.c_str(), stdout);
  if (!text.empty() && text.back() != '\n')
    std::fputc('\n', stdout);
  const auto& boxes = QAXDlgDriver::MessageBoxes();
  // The counter is a member, not a local: with 2 boxes shown before and 5 in the log, this prints
  // entries 2 to 4 and leaves the counter at 5.
  for (; boxesShown < boxes.size(); ++boxesShown) {
    const QAXMessageBoxLog::Entry& box = boxes[boxesShown];
    // The quoted strings are temporaries. They live until the printf call has returned, so passing
    // their c_str() is valid here but storing the pointer would not be.
    std::printf("MessageBox \"%s\" style=0x%lx title=%s text=%s answer=%d\n",
                box.name.CastToCharPtr(), box.style,
                QAXDlgSnapshot::Quote(box.title.ToUTF8()).c_str(),
                QAXDlgSnapshot::Quote(box.text.ToUTF8()).c_str(), box.answer);
  }
  // What the user's actions started: commands of libraries, by class name, and host commands.
  const auto& commands = QAXExternalObjectLog::Entries();
  for (; commandsShown < commands.size(); ++commandsShown) {
    const QAXExternalObjectCall& call = commands[commandsShown];
    std::printf("Command %s library=%s%s\n", QAXDlgSnapshot::Quote(call.className).c_str(),
                QAXDlgSnapshot::Quote(call.library).c_str(), call.made ? "" : " not-made");
  }
  const auto& hostCommands = QAXHostCommandLog::Entries();
  for (; hostCommandsShown < hostCommands.size(); ++hostCommandsShown)
    std::printf("HostCommand %s\n", QAXDlgSnapshot::Quote(hostCommands[hostCommandsShown].id).c_str());
  // Pushes the snapshot out now, so a program that feeds the script through a pipe can read it
  // before sending the next line.
  std::fflush(stdout);
}

// The pointer refers to the argument's own text and is valid only while iArguments is unchanged.
const char* Arg(const std::vector<UiArgument>& iArguments, std::size_t i) {
  return iArguments[i].text.c_str();
}

QAXUnicodeString Text(const std::vector<UiArgument>& iArguments, std::size_t i) {
  return QAXUnicodeString(iArguments[i].text.c_str());
}

// The result of UiNumber is dropped because ArgumentRefusal has already parsed the same argument
// successfully.
int Number(const std::vector<UiArgument>& iArguments, std::size_t i) {
  int value = 0;
  UiNumber(iArguments[i], value);
  return value;
}

// The one name serves both as the script word and as the QAXDlgDriver method, so renaming the
// method renames the script action too.
#define PATH_ONLY(Name)                                                                          \
  {#Name, {Kind::Path}, 0, [](Player&, const std::vector<UiArgument>& a) {                       \
     return QAXDlgDriver::Name(Arg(a, 0));                                                       \
   }}
#define PATH_TEXT(Name)                                                                          \
  {#Name, {Kind::Path, Kind::Text}, 0, [](Player&, const std::vector<UiArgument>& a) {           \
     return QAXDlgDriver::Name(Arg(a, 0), Text(a, 1));                                           \
   }}
#define PATH_NUMBER(Name)                                                                        \
  {#Name, {Kind::Path, Kind::Number}, 0, [](Player&, const std::vector<UiArgument>& a) {         \
     return QAXDlgDriver::Name(Arg(a, 0), Number(a, 1));                                         \
   }}
// Same argument kinds as PATH_TEXT, but the text reaches the driver as a plain char pointer
// instead of a QAXUnicodeString.
#define TREE_LABELS(Name)                                                                        \
  {#Name, {Kind::Path, Kind::Text}, 0, [](Player&, const std::vector<UiArgument>& a) {           \
     return QAXDlgDriver::Name(Arg(a, 0), Arg(a, 1));                                          \
   }}

const Action kActions[] = {
    PATH_TEXT(TypeText),
    PATH_ONLY(Validate),
    PATH_TEXT(TypeAndValidate),
    PATH_ONLY(Press),
    PATH_ONLY(PressOK),
    PATH_ONLY(PressApply),
    PATH_ONLY(PressCancel),
    PATH_ONLY(CloseWindow),
    PATH_ONLY(Toggle),
    PATH_NUMBER(SelectComboLine),
    {"SelectLines", {Kind::Path, Kind::List}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       std::vector<int> lines;
       UiNumberList(a[1], lines);
       return QAXDlgDriver::SelectLines(Arg(a, 0), lines);
     }},
    PATH_NUMBER(DoubleClick),
    PATH_NUMBER(ClickColumnTitle),
    PATH_NUMBER(ResizeList),
    PATH_NUMBER(RightClick),
    {"ChooseMenuItem", {Kind::Path, Kind::Text}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       return QAXDlgDriver::ChooseMenuItem(Arg(a, 0), Arg(a, 1));
     }},
    PATH_ONLY(DismissMenu),
    {"ChooseTab", {Kind::Path, Kind::Text}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       return QAXDlgDriver::ChooseTab(Arg(a, 0), Arg(a, 1));
     }},
    PATH_TEXT(EnterParameterValue),
    {"ContextClick", {Kind::Path, Kind::Description}, 0,
     [](Player& p, const std::vector<UiArgument>& a) {
       // The lookup happens when the line runs, so it sees the catalog as earlier lines left it.
       // The reference is released below whether or not the click succeeded.
       QAXICatalogDescription* description = p.Description(a[1].text);
       if (!description)
         return (HRESULT)E_FAIL;
       const HRESULT hr = QAXDlgDriver::ContextClick(Arg(a, 0), description);
       description->Release();
       return hr;
     }},
    {"ResizeViewer", {Kind::Path, Kind::Number, Kind::Number}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       return QAXDlgDriver::ResizeViewer(Arg(a, 0), Number(a, 1), Number(a, 2));
     }},
    {"SaveViewerImage", {Kind::Path, Kind::Text}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       return QAXDlgDriver::SaveViewerImage(Arg(a, 0), Arg(a, 1));
     }},
    {"AnswerNextMessageBox", {Kind::Number}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       QAXDlgDriver::AnswerNextMessageBox(Number(a, 0));
       // A lambda without a declared return type needs the same type from every return, and it
       // must match the HRESULT of Action::run; the cast ensures both.
       return (HRESULT)S_OK;
     }},
    {"Snapshot", {Kind::Path}, 1,
     [](Player& p, const std::vector<UiArgument>& a) {
       // Without an argument the whole window is printed with the current workshop; with a path
       // only the dialogs under it, even if that path is the window's.
       const char* path = a.empty() ? kWindow : Arg(a, 0);
       // A missing widget must fail the line rather than print an empty snapshot.
       if (!QAXDlgDriver::Find(path))
         return (HRESULT)E_FAIL;
       p.PrintSnapshot(path, a.empty());
       return (HRESULT)S_OK;
     }},
    {"PressHeader", {Kind::Text}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       // Declared as Text, not Path, so ActionRefusal does not look the argument up among the
       // widgets when this fails.
       return QAXWorkshopManager::PressHeader(Arg(a, 0));
     }},
    {"PressStarter", {Kind::Text}, 0,
     [](Player&, const std::vector<UiArgument>& a) {
       return QAXWorkshopManager::PressStarter(Arg(a, 0));
     }},
    {"Flush", {}, 0,
     [](Player&, const std::vector<UiArgument>&) {
       QAXDlgDriver::Flush();
       return (HRESULT)S_OK;
     }},
    TREE_LABELS(ExpandNode),
    TREE_LABELS(CollapseNode),
    TREE_LABELS(SelectNode),
    TREE_LABELS(ActivateNode),
    TREE_LABELS(RightClickNode),
};

#undef PATH_ONLY
#undef PATH_TEXT
#undef PATH_NUMBER
#undef TREE_LABELS

// The match is exact, including case. The result points into the static table, so it is never
// released and stays valid.
const Action* FindAction(const std::string& iName) {
  for (const Action& action : kActions)
    if (iName == action.name)
      return &action;
  return nullptr;
}

// Why the arguments do not fit the action, or empty.
std::string ArgumentRefusal(const Action& iAction, const std::vector<UiArgument>& iArguments) {
  const std::size_t most = iAction.arguments.size();
  // Snapshot has one argument, one of them optional, so it accepts 0 to 1; ResizeViewer accepts
  // exactly 3. The optional count must not exceed the list's length, or this unsigned subtraction
  // wraps round.
  const std::size_t least = most - iAction.optional;
  if (iArguments.size() < least || iArguments.size() > most)
    return std::string(iAction.name) + " takes " +
           (least == most ? std::to_string(most)
                          : std::to_string(least) + " to " + std::to_string(most)) +
           " argument" + (most == 1 ? "" : "s") + ", not " + std::to_string(iArguments.size());
  // Only numbers and lists can be judged from the text alone. Paths and descriptions depend on
  // what is open, so they are left to the action itself. Messages count arguments from 1.
  for (std::size_t i = 0; i < iArguments.size(); ++i) {
    int number = 0;
    std::vector<int> numbers;
    if (iAction.arguments[i] == Kind::Number && !UiNumber(iArguments[i], number))
      return "argument " + std::to_string(i + 1) + " is not a number: " + iArguments[i].text;
    if (iAction.arguments[i] == Kind::List && !UiNumberList(iArguments[i], numbers))
      return "argument " + std::to_string(i + 1) +
             " is not a list of line numbers: " + iArguments[i].text;
  }
  return {};
}

// Why the action was refused, for the message: a path that names no widget, else the driver's
// refusal with the last error's text when there is one.
std::string ActionRefusal(const Action& iAction, const std::vector<UiArgument>& iArguments,
                          const Player& iPlayer) {
  // Asked after the action has failed, so it describes the widgets as they are now. The size test
  // covers a Snapshot that was given no path.
  if (!iAction.arguments.empty() && iAction.arguments[0] == Kind::Path && !iArguments.empty() &&
      !QAXDlgDriver::Find(Arg(iArguments, 0)))
    return "no widget at " + iArguments[0].text;
  if (iAction.arguments.size() > 1 && iAction.arguments[1] == Kind::Description) {
    QAXICatalogDescription* description = iPlayer.Description(iArguments[1].text);
    if (!description)
      return "no description named " + iArguments[1].text;
    // The description was fetched only to learn whether it exists.
    description->Release();
  }
  return std::string(iAction.name) + " was refused";
}

// Plays the script; 0 when every line ran, 1 at the first that did not.
int Play(Player& ioPlayer, std::istream& iScript, const char* iScriptName) {
  std::string text;
  UiLine line;
  std::string reason;
  // Counts every line read, including those skipped by continue, so the number in a message
  // matches the line in the script.
  for (int number = 1; std::getline(iScript, text); ++number) {
    auto fail = [&](const std::string& iReason) {
      // Snapshots already printed must come out before the error when both streams go to the same
      // place.
      std::fflush(stdout);
      std::fprintf(stderr, "kelvory: %s:%d: %s\n", iScriptName, number, iReason.c_str());
      return 1;
    };
    if (!ParseUiLine(text, line, reason))
      return fail(reason);
    // A line can parse correctly and still hold no action; it is passed over.
    if (line.action.empty())
      continue;
    const Action* action = FindAction(line.action);
    if (!action)
      return fail("unknown action " + line.action);
    if (std::string why = ArgumentRefusal(*action, line.arguments); !why.empty())
      return fail(why);
    QAXError::ClearLastError();
    HRESULT hr = E_FAIL;
    try {
      // Handlers are tried in order, so the fatal error is listed before std::exception and leaves
      // Play. Other standard exceptions are reported as a failure of this line.
      hr = action->run(ioPlayer, line.arguments);
    } catch (const QAXFatalErrorException&) {
      throw;
    } catch (const std::exception& e) {
      return fail(std::string(action->name) + ": " + e.what());
    }
    if (FAILED(hr))
      return fail(ActionRefusal(*action, line.arguments, ioPlayer));
  }
  // getline ends the loop both at the end of the input and on a read error; only bad() tells the
  // second apart, which would otherwise pass as a complete run.
  if (iScript.bad())
    return std::fprintf(stderr, "kelvory: %s: the script cannot be read\n", iScriptName), 1;
  return 0;
}

} // namespace

// Here argv[0] is the catalog and argv[1] the script. Returns 2 for a wrong argument count, 1 when
// something cannot be opened or a line fails, and 0 otherwise.
int RunUiCommand(int argc, char** argv) {
  if (argc < 1 || argc > 2) {
    std::fprintf(stderr, "kelvory: ui takes a catalog and an optional script\n");
    Usage(stderr);
    return 2;
  }
  const char* scriptPath = argc == 2 ? argv[1] : nullptr;
  // Declared out here because Play reads from it at the very end; it stays unopened for "-" or no
  // script.
  std::ifstream scriptFile;
  if (scriptPath && std::strcmp(scriptPath, "-") != 0) {
    if (std::string why = InputRefusal(scriptPath); !why.empty()) {
      std::fprintf(stderr, "kelvory: %s\n", why.c_str());
      return 1;
    }
    scriptFile.open(scriptPath);
    if (!scriptFile) {
      std::fprintf(stderr, "kelvory: %s cannot be read\n", scriptPath);
      return 1;
    }
  }
  // Both inputs are checked before the frame is started, so a mistyped path is reported without
  // that work.
  if (std::string why = InputRefusal(argv[0]); !why.empty()) {
    std::fprintf(stderr, "kelvory: %s\n", why.c_str());
    return 1;
  }
  if (FAILED(QAXApplicationFrame::Start(1))) {
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the frame cannot be started").c_str());
    return 1;
  }
  // Declared before the catalog so that it is destroyed after it: locals go in reverse order.
  LoadedLibrary library;
  if (!library.Loaded())
    return 1;
  OpenCatalog catalog(argv[0]);
  if (!catalog.Document())
    return 1;
  QAXFrmWindow* window = QAXApplicationFrame::GetFrame()->OpenForEditing(catalog.Document());
  // A returned window is not enough, since the default snapshot reaches it through its path.
  if (!window || !QAXDlgDriver::Find(kWindow)) {
    std::fprintf(stderr, "kelvory: %s: %s\n", argv[0],
                 LastErrorText("the catalog window cannot be opened").c_str());
    return 1;
  }
  Player player;
  player.catalog = &catalog;
  if (!scriptPath) {
    // The counters are still zero, so message boxes shown while the catalog was opening are
    // printed as well. With a script they appear at its first Snapshot.
    player.PrintSnapshot(kWindow, true);
    return 0;
  }
  const bool fromStdin = std::strcmp(scriptPath, "-") == 0;
  // Both choices are used as std::istream references, so no stream is copied. Messages for
  // standard input read like "kelvory: -:3: ...".
  return Play(player, fromStdin ? std::cin : scriptFile, fromStdin ? "-" : scriptPath);
}

} // namespace kelvory::host
