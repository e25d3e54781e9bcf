// The Basic page of the advanced query panel: one QAXJomFrameKeywordValue row (mode 2) per keyword
// of the list the panel gives, each editing a volatile parameter of the keyword's type named by
// the keyword's display name and holding the keyword's value, or the frame "NoKeyword" when no row
// can be made. The lists belong to the panel; each given list makes the next Update refill the
// rows, so entered values live only until then.
#pragma once

#include <vector>

#include "QAXDlgFrame.h"
#include "QAXICatalogKeyword.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXUnicodeString.h"

class QAXDlgContainer;
class QAXJomFrameKeywordValue;

class QAXJomFrameBasicQuery : public QAXDlgFrame {
  QAXDeclareClass;

public:
  QAXJomFrameBasicQuery(unsigned int iOptions, QAXDialog* iFather, const QAXString& iName,
                        unsigned long long iStyle);

  // Makes the fixed widgets once, then Update.
  int Build();
  // Borrowed lists (null allowed); each sets the refill flag.
  void SetKeywordList(QAXListValQAXICatalogKeyword_var* iKeywords);
  void SetFamilyNames(QAXListValQAXUnicodeString* iFamilyNames);
  // Refills the rows when a list was given since the last refill; the number of rows.
  int Update();
  // Every row's comparison item, in row order, joined by " AND ".
  QAXUnicodeString GetFilter();
  // Every row's full-text item for iSearch, joined by " OR ".
  QAXUnicodeString QuickFill(const QAXUnicodeString& iSearch);

  const std::vector<QAXJomFrameKeywordValue*>& GetRows() const { return _rows; }

  const char* IsA() const override { return "QAXJomFrameBasicQuery"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXJomFrameBasicQuery() override;

private:
  void MakeRows();
  void ShowRows(bool iAny);

  int _built = 0;
  int _refill = 1;
  unsigned int _options;
  QAXDlgContainer* _keywordsContainer = nullptr;
  QAXDlgFrame* _rowsFrame = nullptr;
  QAXDlgFrame* _noKeywordFrame = nullptr;
  int _rowCount = -1;
  std::vector<QAXJomFrameKeywordValue*> _rows; // children of the rows frame
  QAXListValQAXICatalogKeyword_var* _keywords = nullptr;
  QAXListValQAXUnicodeString* _familyNames = nullptr;
};
