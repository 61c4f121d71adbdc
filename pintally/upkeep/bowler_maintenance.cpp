/*
 * Lets the user edit, add and delete bowlers directly in the league's fixed set of slots. Editing
 * and deleting go through MaintenanceSearch, which hands over the matching records, while adding
 * walks the slots itself and fills the free ones. A slot counts as free by its last name alone.
 * Each task notes whether the order of names may have changed and sorts at most once, after its
 * walk, because sorting during it could move records that are still in use.
 */
#include "pintally/upkeep/bowler_maintenance.h"

#include "league/kit/messages.h"
#include "league/kit/name_list.h"
#include "pintally/panels/bowler_form.h"
#include "pintally/panels/info_boxes.h"
#include "pintally/panels/resort.h"
#include "pintally/rules/bowler_fields.h"
#include "pintally/scores/search.h"

namespace pins::pintally {
namespace {

using enum BowlerFieldNumber;

void ShowField(const State& state, const BowlerRecord& bowler, BowlerFieldNumber field,
               Ink ink = ink::kForm) {
  Put(state, PlaceOf(field), bowler.GetField(field), ink);
}

// The field menu of one bowler. Esc in the menu, or an empty answer, leads to the next match.
Walk EditFields(State& state, BowlerRecord& bowler, bool& resort_needed) {
  Selection selection;
  while (true) {
    ShowKeyHelp(state);
    // Passing the last row back reopens the menu on the field that was just edited.
    selection = MenuSelect(state, BowlerFieldMenu(), selection.SelectedRow);
    const auto field = FieldAt<BowlerFieldNumber>(selection.SelectedRow);
    if (selection.EscapeStatus) {
      ShowField(state, bowler, field);
      return Walk::GoOn;
    }

    FieldEdit edit = FieldEdit::Refused;
    while (edit == FieldEdit::Refused) {  // A division of 0 is asked again.
      const Answer answer = InputField(state, PlaceOf(field), WidthOf(field), ModeOf(field));
      // Puts the stored value back over what was typed, before the answer is judged, so a withheld
      // or refused answer does not stay on the screen.
      ShowField(state, bowler, field);
      // Esc while typing stops the walk, unlike Esc in the menu, which goes on to the next match.
      if (answer.IsWithheld()) return answer.EscapeStatus ? Walk::Stop : Walk::GoOn;
      edit = EditBowlerField(state.league, bowler, field, answer.InputText);
    }

    // Set whatever the edit's outcome. At worst this costs a needless sort.
    if (field == LastName) resort_needed = true;
    switch (edit) {
      case FieldEdit::AboveMaximum: return Walk::Stop;
      // The list of teams is shown and the menu comes back on the same field; nothing is asked
      // again by itself.
      case FieldEdit::UnknownTeam: ShowNameList(state, NameList::Teams); break;
      case FieldEdit::Refused: break;  // Asked again above.
      case FieldEdit::Stored:
        ShowField(state, bowler, field, ink::kFormInput);
        // Some fields change the average when they are stored, so its place on the form has to be
        // redrawn too.
        if (SetsAverage(field)) ShowField(state, bowler, Average, ink::kFormInput);
        break;
    }
  }
}

bool IsFree(const BowlerRecord& slot) { return slot.Text(LastName) == kNoValue; }

}  // namespace

void EditBowlerData(State& state) {
  bool resort_needed = false;
  MaintenanceSearch(state, {"Edit Bowler Data", Topic::EditBowler}, [&](BowlerRecord& bowler) {
    return OfferMatch(state, "MATCHED! Edit it? (Y/N):", [&] {
      return EditFields(state, bowler, resort_needed);
    });
  });
  if (resort_needed) ResortBowlers(state);
}

void AddBowler(State& state) {
  ShowTitleBar(state, "Add Bowler", WorkArea::Keep);
  state.screen.HelpTopic = Topic::AddBowler;
  ShowMessageBox(state, "Searching for Blank Entry...");
  // Checked beforehand because the loop below passes over occupied slots silently and would end
  // without a word in a full league.
  if (std::ranges::none_of(state.league.BowlerRecords, IsFree)) {
    Acknowledge(state, "DATABASE FULL! Press 'Enter'", Tone::Error);
    return;
  }

  bool resort_needed = false;
  for (BowlerRecord& slot : state.league.BowlerRecords) {
    if (!IsFree(slot)) continue;
    ShowMessageBox(state, "Blank Entry Found. Add Bowler Data");
    // Giving up the form ends the adding, but bowlers entered before it still get sorted below.
    if (!EnterBowlerForm(state, slot)) break;
    // A form completed without a last name leaves the slot free. It is not reported as added, and
    // the next free slot is offered.
    if (IsFree(slot)) continue;
    Acknowledge(state, "Bowler Data Added. Press 'Enter'");
    resort_needed = true;
  }
  if (resort_needed) ResortBowlers(state);
}

void DeleteBowler(State& state) {
  bool resort_needed = false;
  const Maintenance task = {
      .title = "Delete Bowler", .topic = Topic::DeleteBowler, .finds_empty_slots = false};
  MaintenanceSearch(state, task, [&](BowlerRecord& bowler) {
    return OfferMatch(state, "MATCHED! Delete Data? (Y/N):", [&] {
      resort_needed = true;
      ClearBowler(bowler);
      // Shown after clearing, so the user sees the emptied record before confirming the message.
      ShowBowlerInfo(state, bowler);
      Acknowledge(state, "BOWLER DELETED!  Press 'Enter'");
      return Walk::GoOn;
    });
  });
  if (resort_needed) ResortBowlers(state);
}

}  // namespace pins::pintally
