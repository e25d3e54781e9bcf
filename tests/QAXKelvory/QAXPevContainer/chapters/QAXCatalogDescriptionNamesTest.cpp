// The compact table of a chapter's description names: every answer is that of a plain map of
// descriptions to names, through growth, removals that move entries back, names reused after
// they left and the texts' buffer compacted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "QAXCatalogDescriptionNames.h"

namespace kelvory::test::chapternames {
namespace {

// Stand-ins for descriptions: only their addresses are keys.
const void* Description(std::size_t i) {
  static std::vector<char> objects(1 << 16);
  return &objects[i % objects.size()];
}

// Every third name has a unit beyond one byte, kept two bytes a unit.
std::u16string Name(std::size_t i) {
  std::u16string name = i % 3 == 0 ? u"\u87ba" : u"P";
  for (char c : std::to_string(i))
    name += char16_t(c);
  return name;
}

class Reference {
public:
  void Add(const void* d, const std::u16string& n) { _nameOf[d] = n; }
  void Remove(const void* d) { _nameOf.erase(d); }
  int Count(const std::u16string& n) const {
    int count = 0;
    for (const auto& [d, name] : _nameOf)
      count += name == n ? 1 : 0;
    return count;
  }
  const std::map<const void*, std::u16string>& All() const { return _nameOf; }

private:
  std::map<const void*, std::u16string> _nameOf;
};

void ExpectSame(const QAXCatalogDescriptionNames& iNames, const Reference& iReference,
                std::size_t iDescriptions, std::size_t iNamePool) {
  ASSERT_EQ(iNames.Size(), iReference.All().size());
  for (std::size_t i = 0; i < iDescriptions; ++i) {
    const void* d = Description(i);
    const auto it = iReference.All().find(d);
    ASSERT_EQ(iNames.Has(d), it != iReference.All().end()) << i;
    if (it != iReference.All().end()) {
      ASSERT_TRUE(iNames.IsUnder(d, it->second)) << i;
      ASSERT_FALSE(iNames.IsUnder(d, it->second + u"x")) << i;
    }
  }
  std::map<std::u16string, int> counts;
  for (const auto& [d, name] : iReference.All())
    ++counts[name];
  for (std::size_t i = 0; i < iNamePool; ++i) {
    const std::u16string n = Name(i);
    ASSERT_EQ(iNames.Count(n), counts.count(n) ? counts[n] : 0) << i;
  }
}

TEST(QAXCatalogDescriptionNamesTest, AnswersAsAPlainMapThroughGrowthRemovalsAndReuse) {
  const struct {
    const char* what;
    std::size_t descriptions;
    std::size_t namePool; // fewer names than descriptions: names borne several times
    int operations;
  } cases[] = {
      {"unique names", 3000, 100000, 20000},
      {"repeated names", 3000, 40, 20000},
      {"one description at a time", 1, 3, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QAXCatalogDescriptionNames names;
    Reference reference;
    std::mt19937 random(7);
    for (int op = 0; op < c.operations; ++op) {
      const std::size_t d = random() % c.descriptions;
      if (random() % 3 == 0) {
        EXPECT_EQ(names.Remove(Description(d)), reference.All().count(Description(d)) == 1);
        reference.Remove(Description(d));
      } else {
        const std::u16string n = Name(random() % c.namePool);
        names.Add(Description(d), n);
        reference.Add(Description(d), n);
      }
      if (op % 5000 == 0)
        ExpectSame(names, reference, c.descriptions, std::min<std::size_t>(c.namePool, 5000));
    }
    ExpectSame(names, reference, c.descriptions, std::min<std::size_t>(c.namePool, 5000));
    // Emptied one by one, then filled again.
    for (std::size_t d = 0; d < c.descriptions; ++d) {
      names.Remove(Description(d));
      reference.Remove(Description(d));
    }
    ExpectSame(names, reference, c.descriptions, std::min<std::size_t>(c.namePool, 5000));
    for (std::size_t d = 0; d < c.descriptions; ++d) {
      names.Add(Description(d), Name(d % c.namePool));
      reference.Add(Description(d), Name(d % c.namePool));
    }
    ExpectSame(names, reference, c.descriptions, std::min<std::size_t>(c.namePool, 5000));
  }
}

TEST(QAXCatalogDescriptionNamesTest, EdgesOfNamesAndDescriptions) {
  QAXCatalogDescriptionNames names;
  EXPECT_FALSE(names.Has(nullptr));
  EXPECT_FALSE(names.IsUnder(Description(1), u""));
  EXPECT_EQ(names.Count(u""), 0);
  EXPECT_FALSE(names.Remove(Description(1)));

  // An empty name and names that differ in case or by a blank are names of their own.
  names.Add(Description(1), u"");
  names.Add(Description(2), u"M6");
  names.Add(Description(3), u"m6");
  names.Add(Description(4), u"M6 ");
  names.Add(Description(5), u"M6");
  EXPECT_EQ(names.Count(u""), 1);
  EXPECT_EQ(names.Count(u"M6"), 2);
  EXPECT_EQ(names.Count(u"m6"), 1);
  EXPECT_EQ(names.Count(u"M6 "), 1);
  EXPECT_TRUE(names.IsUnder(Description(1), u""));
  EXPECT_FALSE(names.IsUnder(Description(1), u"M6"));
  // Units of one byte and of two compare as units: U+00C9 is not U+0045 U+0301, nor U+0149.
  names.Add(Description(6), u"\u00c9crou");
  names.Add(Description(7), u"\u0149");
  EXPECT_EQ(names.Count(u"\u00c9crou"), 1);
  EXPECT_EQ(names.Count(u"E\u0301crou"), 0);
  EXPECT_EQ(names.Count(u"\u0049"), 0);
  EXPECT_EQ(names.Count(u"\u0149"), 1);
  EXPECT_TRUE(names.IsUnder(Description(7), u"\u0149"));
  EXPECT_FALSE(names.IsUnder(Description(7), u"\u0049"));
  names.Remove(Description(6));
  names.Remove(Description(7));

  // A description given again moves to its new name.
  names.Add(Description(2), u"M8");
  EXPECT_EQ(names.Count(u"M6"), 1);
  EXPECT_EQ(names.Count(u"M8"), 1);
  EXPECT_EQ(names.Size(), 5u);
  EXPECT_TRUE(names.IsUnder(Description(2), u"M8"));
  EXPECT_FALSE(names.IsUnder(Description(2), u"M6"));

  names.Clear();
  EXPECT_EQ(names.Size(), 0u);
  EXPECT_EQ(names.Count(u"M8"), 0);
  EXPECT_FALSE(names.Has(Description(2)));
}

} // namespace
} // namespace kelvory::test::chapternames
