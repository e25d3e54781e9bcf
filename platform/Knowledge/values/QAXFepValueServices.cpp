/*
 * Turns decimal commas into points, assigning the text only when something changed.
 */
#include "QAXFepValueServices.h"

#include "QAXKnowledgeNumberText.h"

void QAXFepValueServices::ConvertFrenchDoubleToEnglish(QAXUnicodeString& ioText) {
  using qax::knowledge::NumberText::IsDigit;
  std::u16string units = ioText.Units();
  bool changed = false;
  // Both bounds guarantee a neighbour on each side; "1,2,3" becomes "1.2.3".
  for (std::size_t i = 1; i + 1 < units.size(); ++i)
    if (units[i] == u',' && IsDigit(units[i - 1]) && IsDigit(units[i + 1])) {
      units[i] = u'.';
      changed = true;
    }
  if (changed)
    ioText = QAXUnicodeString(units);
}
