// The feature writer stores and refuses what the attribute access's typed setters store and
// refuse, reports each stored value as one change of the feature, and writes nothing into what is
// no live feature or into a start-up.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../FeatureTestFixture.h"
#include "LifeCycleObject.h"
#include "QAXDocEvents.h"
#include "QAXIDocEvents.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecFeatureWriter.h"
#include "QAXSpecNotification.h"

namespace {

// Keeps one line of text for each notification, so a test can compare what was reported with plain
// strings. The protected destructor rules out a stack object or a direct delete: the fixture makes
// it with new and gives it up through Release.
class Changes : public QAXEventSubscriber {
public:
  void OnEvent(QAXEventPublisher*, QAXNotification* iNotification, void*, QAXCallbackId) {
    std::string line = "CHANGE";
    // A notification of another type still leaves a bare "CHANGE" line, so it fails a comparison
    // with "CHANGE P" instead of passing unseen.
    if (auto* spec = dynamic_cast<QAXSpecNotification*>(iNotification))
      for (const QAXBaseUnknown_var& o : spec->GivePath())
        line += ' ' + NameOf(o);
    lines.push_back(line);
  }
  std::vector<std::string> lines;

protected:
  ~Changes() override = default;
};

class FeatureWriterTest : public FeatureTest {
protected:
  // The base set-up runs first because _doc is used right after it. Callbacks are on before a test
  // makes its features, so changes from making them are recorded too and must be dropped with Take
  // before counting.
  void SetUp() override {
    FeatureTest::SetUp();
    _changes = new Changes;
    QAXIDocEvents_var events(static_cast<QAXBaseUnknown*>(_doc));
    ASSERT_NE(events, NULL_var);
    events->AddCallback(_changes, QAXDocEvents::CHANGE,
                        static_cast<QAXSubscriberMethod>(&Changes::OnEvent), nullptr);
  }
  // Since _changes is made before the assertion in SetUp can return, a failed subscription still
  // leaves an object to release here.
  void TearDown() override {
    _changes->Release();
    FeatureTest::TearDown();
  }
  // Swapping empties the recorder, so each call answers just what was reported since the call
  // before.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(_changes->lines);
    return out;
  }
  Changes* _changes = nullptr;
};

enum class Write { Integer, Real, String, Boolean };

// One double carries the value for the three numeric kinds: 5 becomes the integer 5, and 7 reaches
// the boolean setter as 7, not as 1. The string case ignores iValue and writes a fixed text with a
// non-ASCII letter, which also tries the encoding.
HRESULT Apply(const QAXSpecFeatureWriter& iWriter, QAXISpecAttrKey* iKey, Write iWrite,
              double iValue, int iPos) {
  switch (iWrite) {
  case Write::Integer:
    return iWriter.SetInteger(iKey, int(iValue), iPos);
  case Write::Real:
    return iWriter.SetReal(iKey, iValue, iPos);
  case Write::String:
    return iWriter.SetString(iKey, QAXUnicodeString("é text"), iPos);
  case Write::Boolean:
    return iWriter.SetBoolean(iKey, static_cast<unsigned char>(iValue), iPos);
  }
  return E_FAIL;
}

// What a feature holds of an attribute, read back as text.
std::string Held(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey) {
  std::string text = "valuated " + std::to_string(iAccess->IsValuated(iKey));
  text += " size " + std::to_string(iAccess->GetListSize(iKey));
  // The list size doubles as the position to read, so for a list the last element is shown. Every
  // getter is asked whatever the attribute's kind, so a refused write that changed another reading
  // would show as well.
  const int last = iAccess->GetListSize(iKey);
  text += " integer " + std::to_string(iAccess->GetInteger(iKey, last));
  text += " real " + std::to_string(iAccess->GetReal(iKey, last));
  text += " string " + iAccess->GetString(iKey, last).ToUTF8();
  return text;
}

TEST_F(FeatureWriterTest, StoresAndRefusesAsTheTypedSetters) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* attr;
    Write write;
    double value;
    int pos;
    bool stored;
  };
  // Run in order on one feature: list positions count what earlier rows appended.
  const Case cases[] = {
      {"Count", Write::Integer, 5, 0, true},    {"Count", Write::Integer, 6, 1, false},
      {"Count", Write::Real, 2.5, 0, false},    {"Count", Write::Boolean, 1, 0, false},
      {"Ratio", Write::Real, 2.25, 0, true},    {"Ratio", Write::Real, nan, 0, false},
      {"Ratio", Write::Integer, 2, 0, false},   {"Label", Write::String, 0, 0, true},
      {"Label", Write::String, 0, 1, false},    {"Flag", Write::Boolean, 7, 0, true},
      {"Flag", Write::Integer, 1, 0, false},    {"Numbers", Write::Integer, 4, 0, true},
      {"Numbers", Write::Integer, 8, 0, true},  {"Numbers", Write::Integer, 9, 1, true},
      {"Numbers", Write::Integer, 1, 3, false}, {"Numbers", Write::Integer, 1, -1, false},
      {"Reals", Write::Real, 0.5, 0, true},     {"Texts", Write::String, 0, 0, true},
      {"Flags", Write::Boolean, 2, 0, true},    {"Bytes", Write::Integer, 1, 0, false},
      {"Link", Write::String, 0, 0, false},     {"Pointer", Write::Integer, 1, 0, false},
  };
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrAccess_var access(part);
  const QAXSpecFeatureWriter writer(part);
  ASSERT_TRUE(writer.IsFeature());
  // Drops what making the feature reported; from here on the recorder holds only the changes of
  // the writes below.
  Take();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attr) + " " + std::to_string(int(c.write)) + " at " +
                 std::to_string(c.pos));
    QAXISpecAttrKey_var key = Key(part, c.attr);
    ASSERT_TRUE(key);
    // Taken afresh for each row, since accepted rows before it have changed the feature.
    const std::string before = Held(access, key);
    const HRESULT hr = Apply(writer, key, c.write, c.value, c.pos);
    EXPECT_EQ(SUCCEEDED(hr), c.stored);
    if (!c.stored) {
      EXPECT_EQ(Held(access, key), before) << "a refused write changes nothing";
      EXPECT_TRUE(Take().empty()) << "and reports nothing";
      continue;
    }
    // Comparing the whole vector demands exactly one change with P as its path; a second report
    // for the same write would fail too.
    EXPECT_EQ(Take(), std::vector<std::string>({"CHANGE P"}));
  }
  EXPECT_EQ(access->GetInteger(Key(part, "Count"), 0), 5);
  EXPECT_EQ(access->GetReal(Key(part, "Ratio"), 0), 2.25);
  EXPECT_EQ(access->GetString(Key(part, "Label"), 0).ToUTF8(), "é text");
  // The row wrote 7 and 1 is read back: a nonzero value is stored as true, not as its number.
  // Flags below does the same with 2.
  EXPECT_EQ(access->GetBoolean(Key(part, "Flag"), 0), 1);
  QAXISpecAttrKey_var numbers = Key(part, "Numbers");
  // The rows append 4 and 8, then put 9 at position 1, which gives 9, 8. Position 3 lies past the
  // end and -1 before the start; both are refused, so the size stays 2.
  ASSERT_EQ(access->GetListSize(numbers), 2);
  EXPECT_EQ(access->GetInteger(numbers, 1), 9) << "a position replaces its element";
  EXPECT_EQ(access->GetInteger(numbers, 2), 8) << "position 0 appends";
  EXPECT_EQ(access->GetBoolean(Key(part, "Flags"), 1), 1);
}

TEST_F(FeatureWriterTest, WritesNothingIntoWhatIsNoLiveFeature) {
  QAXISpecObject_var part = Make("Part", "P");
  QAXISpecAttrKey_var count = Key(part, "Count");
  QAXISpecObject_var startUp = Adopt(part->GetStartUp());
  ASSERT_TRUE(startUp);
  const QAXSpecFeatureWriter ofStartUp(startUp);
  // The key comes from the start-up itself, so a key of another object cannot be the reason for
  // the refusal.
  EXPECT_EQ(ofStartUp.SetInteger(Key(startUp, "Count"), 8), E_FAIL) << "a start-up is read only";
  // The part has no value of its own yet and reads 3 from its start-up; an 8 here would mean the
  // refused write got through.
  EXPECT_EQ(QAXSpecFeatureReader(part).GetInteger(count), 3) << "its default stays";
  // An empty writer, one made from null and one made from a real object that is a key, not a
  // feature, must all behave alike.
  for (const QAXSpecFeatureWriter& nothing :
       {QAXSpecFeatureWriter(), QAXSpecFeatureWriter(static_cast<QAXBaseUnknown*>(nullptr)),
        QAXSpecFeatureWriter(static_cast<QAXBaseUnknown*>(count))}) {
    EXPECT_FALSE(nothing.IsFeature());
    EXPECT_EQ(nothing.SetInteger(count, 1), E_FAIL);
    EXPECT_EQ(nothing.SetString(count, QAXUnicodeString("x")), E_FAIL);
  }
  // The same key works on the live feature, so the refusals above came from the writers' targets.
  EXPECT_EQ(QAXSpecFeatureWriter(part).SetInteger(count, 5), S_OK);
  EXPECT_EQ(QAXSpecFeatureWriter(part).SetInteger(nullptr, 5), E_FAIL) << "no key";
  EXPECT_EQ(LifeCycleObject_var(part)->remove(0), S_OK);
  // Clears the report of the accepted write and whatever the removal reported. The part handle is
  // still held, so the next writer gets an object that exists but is no longer live.
  Take();
  const QAXSpecFeatureWriter dead(part);
  EXPECT_FALSE(dead.IsFeature());
  EXPECT_EQ(dead.SetInteger(count, 6), E_FAIL);
  EXPECT_TRUE(Take().empty());
}

} // namespace
