// A new "catalog" document initialised by the library, its catalog container and the container's
// chapter factory, reached as the host reaches them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXIContainer.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"

namespace kelvory::test::factory {

class ChapterFactoryTest : public CatalogTest {
protected:
  // Names of the listed chapters, in list order.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    std::unique_ptr<QAXListValQAXICatalogChapter_var> list(_factory->ListChapters());
    for (int i = 1; list && i <= list->Size(); ++i) {
      QAXICatalogChapter* chapter = (*list)[i];
      names.push_back(Text(chapter->GetName()));
    }
    return names;
  }

  int MembersAnswering(const char* iInterface) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(container->ListMembers(iInterface));
    return members ? members->Size() : 0;
  }
};

} // namespace kelvory::test::factory
