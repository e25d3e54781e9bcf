// The common base of the headless widget toolkit: a node of the dialog tree.
//
// A dialog made with a father is one of its children, in creation order, and the father holds its
// first reference: destroying a dialog destroys its children. A dialog made without a father is
// a top dialog, held by its maker. Detach takes a dialog out of its father; it then lives until
// its last reference goes (or its delayed destruction runs).
//
// State held: style word, visibility (2 shown, 4 hidden), sensitivity (8 sensitive, 0x10
// insensitive), title and help texts, icon names. A text the program has not set comes from a
// message catalog: from the nearest dialog, itself or an ancestor, with a resource path (P, C),
// key "P.<name>.Title" (".Help", ".ShortHelp", ".LongHelp", ".Accelerator") of catalog C;
// otherwise key "<name>.Title" ... of the top dialog's text catalog. A missing key gives "".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "QAXClassMacros.h"
#include "QAXCommand.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

enum QAXDlgVisibility { QAXDlgShow = 2, QAXDlgHide = 4 };
enum QAXDlgSensitivity { QAXDlgSensitive = 8, QAXDlgInsensitive = 0x10 };

class QAXDialog : public QAXCommand {
  QAXDeclareClass;

public:
  QAXDialog(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // The dialog father, without a reference; null for a top dialog or a detached one.
  QAXDialog* GetFather() const;
  // The children still attached, in creation order; no reference.
  std::vector<QAXDialog*> GetChildren() const;
  // The first child of that name; null when none.
  QAXDialog* FindChild(const QAXString& iName) const;
  // The top of this dialog's tree (itself for a top dialog); no reference.
  QAXDialog* GetTopDialog();
  // The window this dialog lies in: its top dialog; no reference.
  QAXDialog* GetFatherWindow() { return GetTopDialog(); }
  // The top dialogs alive, in creation order; no reference.
  static std::vector<QAXDialog*> GetTopDialogs();

  long GetStyle() const { return _style; }

  void SetVisibility(int iVisibility) { _visibility = iVisibility; }
  int GetVisibility() const { return _visibility; }
  void SetSensitivity(int iSensitivity) { _sensitivity = iSensitivity; }
  int GetSensitivity() const { return _sensitivity; }
  // Shown itself and by every ancestor, and sensitive: what a user can act on.
  int IsReachable() const;

  void SetTitle(const QAXUnicodeString& iTitle) { _title = iTitle; }
  void SetHelp(const QAXUnicodeString& iText) { _help = iText; }
  void SetShortHelp(const QAXUnicodeString& iText) { _shortHelp = iText; }
  void SetLongHelp(const QAXUnicodeString& iText) { _longHelp = iText; }
  void SetAcceleratorString(const QAXUnicodeString& iText) { _accelerator = iText; }
  // The text set by program, else the one of the message catalogs (see above).
  QAXUnicodeString GetTitle() const;
  QAXUnicodeString GetHelp() const;
  QAXUnicodeString GetShortHelp() const;
  QAXUnicodeString GetLongHelp() const;
  QAXUnicodeString GetAcceleratorString() const;

  // Null arguments count as "".
  void SetIconName(const char* i1, const char* i2 = "", const char* i3 = "", const char* i4 = "");
  // The icon of index 0..3; "" out of range.
  QAXString GetIconName(int iIndex = 0) const;

  // Where this dialog and its descendants take their texts from (see above). Null counts as "".
  void AddResourcePath(const char* iPath, const char* iCatalog);

  // Layout, recorded and shown by the snapshot; no geometry is computed. Attach4Sides records
  // that iChild fills this dialog (null: nothing); ResetAttachments forgets every attachment.
  void Attach4Sides(QAXDialog* iChild);
  // iChild on the horizontal (or vertical) tabulation line iTabulation, with the attachment kind
  // (1 the child starts on the line, 4 it ends on it, 5 beside the previous child of the line).
  void SetAttachment(QAXDialog* iChild, int iKind, int iTabulation, int iVertical = 0);
  void ResetAttachments() {
    _attached4Sides.clear();
    _attachments.clear();
  }
  void SetGridConstraints(int iRow, int iColumn, int iHSpan, int iVSpan, int iFlags);
  // iResizable 0 takes the row (column) out of the resizable ones.
  void SetGridRowResizable(int iRow, int iResizable);
  void SetGridColumnResizable(int iColumn, int iResizable);
  // A width or height of -1 is left free.
  void SetRectangle(int iX, int iY, int iWidth, int iHeight);

  // Leaves the father (and the way notifications go up); the caller's references keep it alive.
  void Detach();

  // The snapshot's line of this dialog without its children: class name, quoted name, style, what
  // differs from the defaults, then the contents.
  virtual std::string DescribeLine() const;
  // Lines the snapshot writes after this dialog's line, one level deeper (a list's rows).
  virtual void DescribeRows(std::vector<std::string>& oLines) const { (void)oLines; }

  const char* IsA() const override { return "QAXDialog"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDialog() override;

  // The kind object of that notification kind (QAXDlgNotification's names), made on first use
  // and kept by the dialog; no reference.
  QAXNotification* NotificationOfKind(const char* iKind);

  // The catalog of a top dialog's texts: its class name unless a dialog class says otherwise.
  virtual QAXString GetTextCatalog() const { return IsA(); }
  // What the snapshot shows of the contents, appended to the line (" text=\"...\"" ...).
  virtual void DescribeContents(std::string& ioLine) const { (void)ioLine; }

private:
  struct Grid {
    int row, column, hSpan, vSpan, flags;
  };
  struct Rectangle {
    int x, y, width, height;
  };
  struct Attachment {
    QAXString child; // by name: the child may go first
    int kind, tabulation, vertical;
  };
  void DescribeLayout(std::string& ioLine) const;
  QAXUnicodeString TextOf(const std::optional<QAXUnicodeString>& iSet, const char* iSuffix) const;

  long _style;
  int _visibility = QAXDlgShow;
  int _sensitivity = QAXDlgSensitive;
  std::optional<QAXUnicodeString> _title, _help, _shortHelp, _longHelp, _accelerator;
  QAXString _icons[4];
  QAXString _resourcePath, _resourceCatalog;
  bool _hasResourcePath = false;
  std::vector<QAXString> _attached4Sides; // by name: the child may go first
  std::vector<Attachment> _attachments;
  std::optional<Grid> _grid;
  std::optional<Rectangle> _rectangle;
  std::vector<int> _resizableRows, _resizableColumns; // ascending
  std::map<std::string, QAXNotification*> _kinds;     // one reference each
};
