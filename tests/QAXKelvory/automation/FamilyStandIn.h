// Part families until the chapter's private side exists: a stand-in answers
// QAXICatalogChapterPrivate for chapter features while a test holds it. ListFamilies gives the
// family descriptions given for that chapter (a new list, possibly empty) and, for every other
// chapter, an empty list as a chapter without families does; every other operation answers
// E_NOTIMPL.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ExportFixture.h"
#include "QAXTestComponent.h"

namespace kelvory::test::exporttest {

class FamilyStandIn {
public:
  FamilyStandIn();
  ~FamilyStandIn();
  FamilyStandIn(const FamilyStandIn&) = delete;
  FamilyStandIn& operator=(const FamilyStandIn&) = delete;

  // The families of the chapter, in list order (the descriptions are held while the stand-in is).
  void SetFamilies(QAXICatalogChapter& iChapter,
                   const std::vector<QAXICatalogDescription*>& iFamilies);

  using Families = std::map<QAXBaseUnknown*, std::vector<Ref<QAXBaseUnknown>>>;

private:
  std::shared_ptr<Families> _families;
  std::unique_ptr<QAXTestComponent> _row;
};

} // namespace kelvory::test::exporttest
