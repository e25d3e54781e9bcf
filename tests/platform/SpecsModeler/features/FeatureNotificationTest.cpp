// Change notifications through the document's QAXIDocEvents, with the paths of the feature
// modeler, and modification stamps propagated to fathers.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "../FeatureTestFixture.h"
#include "LifeCycleObject.h"
#include "QAXDocEvents.h"
#include "QAXIDocEvents.h"
#include "QAXSpecChangeBatch.h"
#include "QAXSpecNotification.h"
#include "QAXSpecObjServices.h"

namespace {

// Turns the change events of a document into lines of text and compares them with the expected
// ones. A recorder subscribed in SetUp writes the event's label and the names along its path.
// While a QAXSpecChangeBatch lives, a registered listener can take the same changes as direct
// calls, and two further listeners are first offered a shorter call that they may refuse. Lines
// pile up until Take empties them, so each expectation covers all that happened since the last
// Take. Other tests follow the time stamps and the change count.
class Recorder : public QAXEventSubscriber {
public:
  // The client data is the text given to AddCallback, so the line shows which subscription was
  // called. A notification of another type is recorded as "?" and would make the comparison fail.
  void OnEvent(QAXEventPublisher*, QAXNotification* iNotification, void* iClientData,
               QAXCallbackId) {
    std::string line = static_cast<const char*>(iClientData);
    auto* spec = dynamic_cast<QAXSpecNotification*>(iNotification);
    if (!spec) {
      lines.push_back(line + " ?");
      return;
    }
    for (const QAXBaseUnknown_var& o : spec->GivePath()) {
      line += ' ';
      line += NameOf(o);
    }
    lines.push_back(line);
  }
  std::vector<std::string> lines;

protected:
  // Protected because recorders are counted objects: they end through Release, not through delete
  // or on the stack.
  ~Recorder() override = default;
};

class NotificationTest : public FeatureTest {
protected:
  void SetUp() override {
    FeatureTest::SetUp();
    _recorder = new Recorder;
    QAXIDocEvents_var events(static_cast<QAXBaseUnknown*>(_doc));
    ASSERT_NE(events, NULL_var);
    auto method = static_cast<QAXSubscriberMethod>(&Recorder::OnEvent);
    events->AddCallback(_recorder, QAXDocEvents::CHANGE, method, (void*)"CHANGE");
    events->AddCallback(_recorder, QAXDocEvents::DELETION, method, (void*)"DELETION");
    events->AddCallback(_recorder, QAXDocEvents::CHANGE, method, (void*)"CHANGE"); // adds nothing
  }
  void TearDown() override {
    _recorder->Release();
    FeatureTest::TearDown();
  }
  std::vector<std::string> Take() { return Take(*_recorder); }
  // The swap returns the lines and empties the recorder in one step, so no line is seen twice.
  static std::vector<std::string> Take(Recorder& iFrom) {
    std::vector<std::string> out;
    out.swap(iFrom.lines);
    return out;
  }
  // iListening hears the document's changes in the recorder's place and is the batch's listener.
  template <class L> void ListenInstead(L* iListening) {
    QAXIDocEvents_var events(static_cast<QAXBaseUnknown*>(_doc));
    // The recorder has to go first: with a second subscriber present, a batch sends ordinary
    // notifications instead of calling the listener.
    events->RemoveCallback(_recorder, nullptr);
    auto method = static_cast<QAXSubscriberMethod>(&Recorder::OnEvent);
    events->AddCallback(iListening, QAXDocEvents::CHANGE, method, (void*)"CHANGE");
    events->AddCallback(iListening, QAXDocEvents::DELETION, method, (void*)"DELETION");
    // The same object is passed in both roles. The template keeps its full type, so the pointer
    // converts to the subscriber as well as to the listener.
    QAXSpecChangeBatch::Listen(iListening, iListening);
  }
  using Lines = std::vector<std::string>;
  Recorder* _recorder = nullptr;
};

TEST_F(NotificationTest, EachChangeCarriesItsPath) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  EXPECT_EQ(Take(), Lines({"CHANGE Chapter"}));
  QAXISpecObject_var dv = Make("Part", "DV");
  QAXISpecAttrAccess_var a(chapter);
  // Drops the line for the creation of DV, which is not under test here.
  Take();
  a->SetSpecObject(Key(chapter, "Child"), dv);
  // The path runs from the owner down to the component that was set.
  EXPECT_EQ(Take(), Lines({"CHANGE Chapter DV"}));
  a->SetString(Key(chapter, "Label"), QAXUnicodeString("x"));
  a->Unset(Key(chapter, "Label"));
  a->Touch(0, 0);
  // Three calls give three lines: changes to one feature are not merged, and Touch sends one
  // although no value changed.
  EXPECT_EQ(Take(), Lines({"CHANGE Chapter", "CHANGE Chapter", "CHANGE Chapter"}));

  a->SetSpecObject(Key(dv, "Children"), Make("Part", "KV"));
  Take();
  QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
  EXPECT_EQ(Take(), Lines({"CHANGE DV.1"})) << "components of a new instance send nothing";
  a->SetSpecObject(Key(chapter, "Children"), d);
  EXPECT_EQ(Take(), Lines({"CHANGE Chapter DV.1"}));
  QAXISpecAttrAccess_var(dv)->SetSpecObject(Key(dv, "Children"), Make("Part", "KV2"));
  // The first line is the making of KV2, the second its placing under DV, the third the copy that
  // DV.1 receives.
  EXPECT_EQ(Take(), Lines({"CHANGE KV2", "CHANGE DV KV2", "CHANGE DV.1 KV2.1"}))
      << "propagated copies alike";

  EXPECT_EQ(chapter->RemoveComponent(d), S_OK);
  // The path of a deletion holds the removed feature alone, without its father.
  EXPECT_EQ(Take(), Lines({"DELETION DV.1"})) << "sent while it can still be asked";
  QAXIDocEvents_var events(static_cast<QAXBaseUnknown*>(_doc));
  events->RemoveCallback(_recorder, nullptr);
  a->Touch(0, 0);
  EXPECT_TRUE(Take().empty());
}

TEST_F(NotificationTest, StampsMoveWithChangesAndUpTheFathers) {
  QAXTime::SetTestClock(1700000000);
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecObject_var desc = Make("Part", "Desc");
  QAXISpecAttrAccess_var(chapter)->SetSpecObject(Key(chapter, "Children"), desc);
  QAXTime created, modified;
  ASSERT_EQ(QAXSpecObjServices::GetTimeStamps(chapter, created, modified), S_OK);
  EXPECT_EQ(created.ConvertToTimeT(), 1700000000);
  // The clock moves on by 100 seconds, so a stamp shows whether it dates from the creation or from
  // the change below.
  QAXTime::SetTestClock(1700000100);
  QAXISpecAttrAccess_var(desc)->SetString(Key(desc, "Label"), QAXUnicodeString("v"));
  QAXSpecObjServices::GetTimeStamps(desc, created, modified);
  EXPECT_EQ(modified.ConvertToTimeT(), 1700000100);
  QAXSpecObjServices::GetTimeStamps(chapter, created, modified);
  // Only the modification time climbs to the father; its creation time stays.
  EXPECT_EQ(created.ConvertToTimeT(), 1700000000);
  EXPECT_EQ(modified.ConvertToTimeT(), 1700000100) << "a component's change moves its father";
  EXPECT_EQ(_doc->IsDirty(), 1);
  LifeCycleObject_var(desc)->remove(0);
  // The variable still holds the removed feature, and asking for its stamps fails rather than
  // giving old ones.
  EXPECT_EQ(QAXSpecObjServices::GetTimeStamps(desc, created, modified), E_FAIL);
}

// A change moves every father to the current time, also when the feature itself already shows
// it (the clock went back meanwhile and a father was stamped earlier than its component).
TEST_F(NotificationTest, AChangeMovesEveryFatherEvenIfTheFeatureShowsTheTimeAlready) {
  QAXTime::SetTestClock(1700000100);
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecObject_var desc = Make("Part", "Desc");
  QAXISpecAttrAccess_var(chapter)->SetSpecObject(Key(chapter, "Children"), desc);
  QAXTime::SetTestClock(1700000000);
  // Sets the father's stamp back to ...000 while Desc keeps ...100. With the clock at ...100
  // again, Desc already shows the current time, so an update that stopped at an unchanged stamp
  // would leave the father 100 seconds behind.
  QAXISpecAttrAccess_var(chapter)->Touch(0, 0);
  QAXTime::SetTestClock(1700000100);
  QAXISpecAttrAccess_var(desc)->SetString(Key(desc, "Label"), QAXUnicodeString("v"));
  QAXTime created, modified;
  QAXSpecObjServices::GetTimeStamps(desc, created, modified);
  EXPECT_EQ(modified.ConvertToTimeT(), 1700000100);
  QAXSpecObjServices::GetTimeStamps(chapter, created, modified);
  EXPECT_EQ(modified.ConvertToTimeT(), 1700000100);
}

TEST_F(NotificationTest, TheChangeCountMovesWithEveryChangeAndNoRead) {
  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecObject_var desc = Make("Part", "Desc");
  QAXISpecAttrAccess_var a(chapter);
  QAXISpecAttrAccess_var d(desc);
  // The order matters: a value is set before it is unset, and the removal comes last because the
  // other steps need the feature alive.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"component set", [&] { a->SetSpecObject(Key(chapter, "Children"), desc); }},
      {"value set", [&] { d->SetString(Key(desc, "Label"), QAXUnicodeString("v")); }},
      {"value unset", [&] { d->Unset(Key(desc, "Label")); }},
      {"touched", [&] { d->Touch(0, 0); }},
      {"renamed", [&] { desc->SetName(QAXUnicodeString("Renamed")); }},
      {"reset to reference", [&] { desc->ResetToReference(); }},
      {"removed", [&] { LifeCycleObject_var(desc)->remove(0); }},
  };
  for (const auto& [what, change] : changes) {
    // Taken before the reads, so the first check below catches a read that counts as a change.
    const unsigned long long before = QAXSpecObjServices::GetChangeCount();
    // Reads change nothing.
    QAXISpecAttrKey_var label = Key(chapter, "Label");
    (void)a->GetListSize(Key(chapter, "Children"));
    (void)a->IsValuated(label);
    (void)chapter->GetName();
    EXPECT_EQ(QAXSpecObjServices::GetChangeCount(), before) << what;
    change();
    // Only growth is required, not a step of one, so a change may move the count several times.
    EXPECT_GT(QAXSpecObjServices::GetChangeCount(), before) << what;
  }
}

// A recorder whose subscriptions, in a batch, take the changes as calls.
class ListeningRecorder : public Recorder, public QAXSpecChangeBatch::Listener {
public:
  // The prefix TAKE tells a direct call from a notification, which begins with the bare event.
  // Path, ids and references are parallel arrays of iChange.size entries.
  void TakeChange(const QAXSpecChangeBatch::Change& iChange) override {
    std::string line =
        std::string("TAKE ") + (iChange.event == QAXDocEvents::CHANGE     ? "CHANGE"
                                : iChange.event == QAXDocEvents::DELETION ? "DELETION"
                                                                          : "?");
    line += iChange.kind == QAXSpecNotification::Create   ? " create"
            : iChange.kind == QAXSpecNotification::Modify ? " modify"
                                                          : " delete";
    for (int i = 0; i < iChange.size; ++i) {
      line += ' ';
      line += NameOf(iChange.path[i]);
      // Kept by name, and not emptied by Take, so later checks can still use the ids.
      ids[NameOf(iChange.path[i])] = iChange.ids[i];
      // Entries from successive changes follow one another without a break; a test has to clear
      // the vector before it compares.
      references.push_back(iChange.references[i] ? NameOf(iChange.references[i]) : "-");
    }
    lines.push_back(line);
  }
  std::map<std::string, std::int64_t> ids;
  // Of each path's features in turn, "-" for none.
  std::vector<std::string> references;

protected:
  // Ends the registration with the object, so the batch is not left with a pointer to a dead
  // listener.
  ~ListeningRecorder() override { QAXSpecChangeBatch::StopListening(this); }
};

TEST_F(NotificationTest, InABatchAListenerTakesWhatOnlyItsSubscriptionHearsAsCalls) {
  auto* listening = new ListeningRecorder;
  ListenInstead(listening);
  auto take = [&] { return Take(*listening); };

  QAXISpecObject_var chapter = Make("Part", "Chapter");
  QAXISpecAttrAccess_var a(chapter);
  a->SetString(Key(chapter, "Label"), QAXUnicodeString("x"));
  // Being registered as listener is not enough: without a batch the changes arrive as
  // notifications.
  EXPECT_EQ(take(), Lines({"CHANGE Chapter", "CHANGE Chapter"})) << "outside a batch";
  {
    // From here to the end of the block, changes that only the listener's subscription hears
    // arrive as calls.
    QAXSpecChangeBatch batch;
    QAXISpecObject_var dv = Make("Part", "DV");
    a->SetString(Key(chapter, "Label"), QAXUnicodeString("y"));
    a->SetSpecObject(Key(chapter, "Child"), dv);
    // Placing DV under the chapter is reported as a creation too, told apart from its making by
    // the path of two.
    EXPECT_EQ(take(), Lines({"TAKE CHANGE create DV", "TAKE CHANGE modify Chapter",
                             "TAKE CHANGE create Chapter DV"}));
    EXPECT_GT(listening->ids["Chapter"], 0);
    EXPECT_GT(listening->ids["DV"], listening->ids["Chapter"]) << "made later";

    // Another subscriber hears the notification, and the listener's callback with it.
    QAXIDocEvents_var events(static_cast<QAXBaseUnknown*>(_doc));
    auto method = static_cast<QAXSubscriberMethod>(&Recorder::OnEvent);
    events->AddCallback(_recorder, QAXDocEvents::CHANGE, method, (void*)"CHANGE");
    a->SetString(Key(chapter, "Label"), QAXUnicodeString("z"));
    // There is no TAKE line: the second subscriber makes the batch send a notification, and the
    // listener gets it through its ordinary callback.
    EXPECT_EQ(take(), Lines({"CHANGE Chapter"}));
    EXPECT_EQ(Take(), Lines({"CHANGE Chapter"}));
    // With the other subscriber gone, the next change is a direct call again.
    events->RemoveCallback(_recorder, nullptr);

    EXPECT_EQ(chapter->RemoveComponent(dv), S_OK);
    EXPECT_EQ(take(), Lines({"TAKE DELETION delete DV"}));

    // A feature without father comes with its reference; one placed under a father, without.
    QAXISpecObject_var proto = Make("Part", "Proto");
    take();
    // Take empties only the lines, so the reference noted for Proto has to be cleared separately.
    listening->references.clear();
    QAXISpecObject_var made = Adopt(proto->Instanciate(QAXUnicodeString("Copy")));
    ASSERT_NE(made, NULL_var);
    a->SetSpecObject(Key(chapter, "Child"), made);
    QAXISpecAttrAccess_var m(made);
    m->SetString(Key(made, "Label"), QAXUnicodeString("v"));
    ASSERT_EQ(take(), Lines({"TAKE CHANGE create Copy", "TAKE CHANGE create Chapter Copy",
                             "TAKE CHANGE modify Copy"}));
    // Four entries for three changes: Proto for the new Copy, two for the path Chapter and Copy,
    // and one for the later edit, when Copy has a father and so comes without its reference.
    EXPECT_EQ(listening->references, Lines({"Proto", "-", "-", "-"}));

    QAXSpecChangeBatch::StopListening(listening);
    a->SetString(Key(chapter, "Label"), QAXUnicodeString("w"));
    // The subscription outlives the listening, so the change arrives as a notification although
    // the batch is still open.
    EXPECT_EQ(take(), Lines({"CHANGE Chapter"})) << "no longer listening";
  }
  listening->Release();
}

// A listener that takes the changes of one start-up's features as they are: the first change
// it is handed names the start-up.
class ValueListener : public ListeningRecorder {
public:
  void TakeChange(const QAXSpecChangeBatch::Change& iChange) override {
    // Only the first change with a path of one feature sets the start-up; later ones leave it as
    // it is.
    if (!loggedStartUp && iChange.size == 1)
      loggedStartUp = iChange.startUps[0];
    ListeningRecorder::TakeChange(iChange);
  }
  // Returning false declines the change, which then comes in full through TakeChange.
  bool TakeChangeOf(QAXBaseUnknown* iFeature) override {
    lines.push_back("OF " + NameOf(iFeature) + (accept ? "" : " refused"));
    return accept;
  }
  bool accept = true;

protected:
  ~ValueListener() override = default;
};

TEST_F(NotificationTest, InABatchAListenerMayTakeTheChangesOfOneStartUpsFeaturesAsTheyAre) {
  auto* listening = new ValueListener;
  ListenInstead(listening);
  auto take = [&] { return Take(*listening); };
  {
    QAXSpecChangeBatch batch;
    QAXISpecObject_var part = Make("Part", "P");
    QAXISpecObject_var bolt = Make("Bolt", "B");
    QAXISpecObject_var child = Make("Part", "C");
    // P is reported in full and fixes the start-up as Part. B comes from Bolt and is reported in
    // full too, while C is a Part and needs only the short call, even for its creation.
    EXPECT_EQ(take(), Lines({"TAKE CHANGE create P", "TAKE CHANGE create B", "OF C"}));
    QAXISpecAttrAccess_var a(part);
    a->SetString(Key(part, "Label"), QAXUnicodeString("x"));
    QAXISpecAttrAccess_var(bolt)->SetString(Key(bolt, "Label"), QAXUnicodeString("y"));
    a->SetSpecObject(Key(part, "Child"), child);
    EXPECT_EQ(take(), Lines({"OF P", "TAKE CHANGE modify B", "TAKE CHANGE create P C"}))
        << "another start-up's feature, a path of two";
    listening->accept = false;
    a->SetString(Key(part, "Label"), QAXUnicodeString("z"));
    EXPECT_EQ(take(), Lines({"OF P refused", "TAKE CHANGE modify P"}));
    EXPECT_EQ(part->RemoveComponent(child), S_OK);
    // The deletion goes straight to TakeChange: no refused offer comes before it, although accept
    // is still false.
    EXPECT_EQ(take(), Lines({"TAKE DELETION delete C"}));
  }
  QAXISpecObject_var after = Make("Part", "Q");
  EXPECT_EQ(take(), Lines({"CHANGE Q"})) << "outside a batch";
  QAXSpecChangeBatch::StopListening(listening);
  listening->Release();
}

// A listener that takes a feature's changes again as they are, once it names the feature.
class RepeatListener : public ListeningRecorder {
public:
  // The id is compared with the one noted by an earlier TakeChange, so a feature must have been
  // reported in full once before it is named for this call.
  bool TakeChangeAgain(QAXBaseUnknown* iFeature, std::int64_t iId, QAXBaseUnknown* iFather,
                       QAXBaseUnknown* iStartUp) override {
    lines.push_back("AGAIN " + NameOf(iFeature) + " under " +
                    (iFather ? NameOf(iFather) : std::string("-")) + " of " + NameOf(iStartUp) +
                    (iId == ids[NameOf(iFeature)] ? "" : " with another id") +
                    (accept ? "" : " refused"));
    return accept;
  }
  bool accept = true;

protected:
  ~RepeatListener() override = default;
};

TEST_F(NotificationTest, InABatchAListenerMayTakeAFeaturesChangesAgainAsTheyAre) {
  auto* listening = new RepeatListener;
  ListenInstead(listening);
  auto take = [&] { return Take(*listening); };
  {
    QAXSpecChangeBatch batch;
    QAXISpecObject_var chapter = Make("Part", "Chapter");
    QAXISpecObject_var row = Make("Part", "Row");
    QAXISpecAttrAccess_var(chapter)->SetSpecObject(Key(chapter, "Child"), row);
    take();
    QAXISpecAttrAccess_var a(row);
    // The feature is named by its implementation pointer. Its creation was taken above, so its id
    // is already noted.
    listening->repeatFeature = row->GetImpl();
    a->SetString(Key(row, "Label"), QAXUnicodeString("x"));
    QAXISpecAttrAccess_var(chapter)->SetString(Key(chapter, "Label"), QAXUnicodeString("y"));
    EXPECT_EQ(take(), Lines({"AGAIN Row under Chapter of Part", "TAKE CHANGE modify Chapter"}))
        << "only the feature named";
    listening->accept = false;
    a->SetString(Key(row, "Label"), QAXUnicodeString("z"));
    // A refusal loses nothing: the same change follows in full.
    EXPECT_EQ(take(), Lines({"AGAIN Row under Chapter of Part refused", "TAKE CHANGE modify Row"}));
    listening->accept = true;
    QAXISpecObject_var loose = Make("Part", "Loose");
    // Loose was made while Row was still the feature named, so its creation came in full and its
    // id is noted for the check below.
    take();
    // One feature is named at a time: Loose takes the place of Row.
    listening->repeatFeature = loose->GetImpl();
    QAXISpecAttrAccess_var(loose)->SetString(Key(loose, "Label"), QAXUnicodeString("w"));
    EXPECT_EQ(take(), Lines({"AGAIN Loose under - of Part"})) << "a feature without father";
  }
  QAXSpecChangeBatch::StopListening(listening);
  listening->Release();
}

} // namespace
