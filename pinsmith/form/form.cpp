/*
 * Loads, edits and saves the team or bowler records behind one form, with Side supplying the
 * layout, file and record type. The constructor reads everything and ends the program if a needed
 * file is unusable. After that, Load copies a slot into the buffer, EditCurrentField changes the
 * buffer, Store puts it back into the slots, and Close stores once more and offers to write the
 * file. Edits therefore reach the disk only through Close, apart from what a rename passes on in
 * Store.
 */
#include "pinsmith/form/form.h"

#include <tuple>
#include <type_traits>

#include "league/records/field_values.h"
#include "pinsmith/form/form_view.h"
#include "pinsmith/form/renames.h"
#include "pinsmith/panels/endings.h"
#include "pinsmith/panels/screens.h"
#include "pinsmith/rules/changes.h"

namespace pins::pinsmith {
namespace {

// The number shown with each of the errors that end the program here.
constexpr Count kFileError = 1;

// Uses two forms of the file's name: File to open it and Named for the messages. The code after
// each FatalError relies on that call not returning.
Control ReadControlFile(const Editor& editor) {
  const std::string path = editor.Named(LeagueControlFile);
  const Result<std::vector<std::string>> lines = ReadLines(editor.File(LeagueControlFile));
  if (!lines) FatalError("Couldn't find " + path, kFileError);
  const Result<Control> control = ParseControl(*lines);
  if (!control) FatalError(path + " is damaged", kFileError);
  return *control;
}

// Without the file, or past its end, the league has the default options.
Bounds ReadBounds(const Editor& editor, const Control& control) {
  Bounds bounds{.places = control.team_size};
  std::ignore = ReadOptions(editor.File(LeagueConfigFile), bounds.options);
  return bounds;
}

// The side's records. The program ends when their file is missing, cannot be read or is damaged.
template <typename Side>
std::vector<typename Side::Owner> ReadWholeFile(const Editor& editor, const Control& control) {
  auto records = ReadLeagueRecords<typename Side::Owner>(editor.File(Side::kOwnerFile),
                                                         Side::RecordsFor(control));
  const std::string named = editor.Named(Side::kOwnerFile);
  // Only a file that ends too early is called damaged here; other read errors share the message
  // below.
  if (!records && records.error() == Error::PastEnd) FatalError(named + " is damaged", kFileError);
  if (!records) FatalError("Couldn't find " + named, kFileError);
  return std::move(*records);
}

template <typename Side>
std::vector<typename Side::Owner> ReadSlots(const Editor& editor, const Control& control) {
  // The box lives until the function returns, so it covers the reading and the check of the count.
  const ProcessingBox processing(editor, AroundNoun<Side>("Reading ", " File"));
  const std::string path = editor.Named(Side::kOwnerFile);
  auto slots = ReadWholeFile<Side>(editor, control);
  if (slots.size() > Side::kMostRecords) {
    FatalError(path + " holds more than " + IntegerText(Side::kMostRecords) + " records",
               kFileError);
  }
  return slots;
}

template <typename Side>
void ShowNameTaken() {
  const std::string text = AroundNoun<Side>("!! ", " Name Already Used !!");
  // Centres the text: on 80 columns, 26 characters start at (80 - 26) / 2 + 1 = 28 and end at 53.
  // The box then runs from 26 to 55.
  const int column = (kScreenColumns - Length(text)) / 2 + 1;
  ShowNotice({column - 2, column + Length(text) + 1, column, kWhiteOnRed}, text);
}

}  // namespace

template <typename Side>
Form<Side>::Form(const Editor& shared)
    : editor(shared), colours_(shared.InScheme(kColourPanel, kMonochromePanel)) {
  // The control file comes first because the bounds and the number of records to read are both
  // taken from it.
  const Control control = ReadControlFile(editor);
  bounds = ReadBounds(editor, control);
  slots = ReadSlots<Side>(editor, control);
  // A team's new name goes into the bowler file too, which must then be there and whole.
  if constexpr (std::is_same_v<Side, TeamSide>) {
    // The records are not kept. The call is made for its checks, which end the program before any
    // editing if the bowler file is unusable.
    std::ignore = ReadWholeFile<BowlerSide>(editor, control);
  }
}

template <typename Side>
void Form<Side>::Open() const {
  const FormLayout& layout = Side::kForm;
  DrawFormBox(layout, AroundNoun<Side>("", " Information") + Blanks(layout.title_padding),
              colours_.box);
  DrawTitleDivider(layout, colours_.box);
}

template <typename Side>
void Form<Side>::DrawRecord() const {
  const auto figure = [](int value) { return RightAligned(IntegerText(value), 3); };
  // Slots count from 0 but are shown from 1, with both figures right-aligned in three columns.
  WriteAt(Side::kForm.number_at, figure(number + 1) + " of " + figure(SlotCount()), colours_.text);
  DrawFormFields(Side::kForm, buffer, colours_.text);
}

template <typename Side>
void Form<Side>::DrawWithBar(std::string_view text) const {
  DrawRecord();
  // Drawn over the plain field that DrawRecord has just written. The text is passed in because,
  // during editing, it can differ from what the buffer holds.
  DrawFormField(Side::kForm, field, text, colours_.bar);
}

// Replaces the buffer without storing it, so edits to the previous record must go through Store
// first. The record must be a valid index into the slots.
template <typename Side>
void Form<Side>::Load(int record) {
  number = record;
  buffer = slots[number];
  DrawWithBar(buffer.GetField(CurrentField()));
}

template <typename Side>
void Form<Side>::Store() {
  // The old name is known only from the slot, so the rename must be found and passed on before the
  // slot is overwritten.
  if (IsRename(slots[number], buffer)) {
    const SavedScreen covered;
    DrawRecord();
    PropagateRename(editor, slots, number, buffer);
  }
  slots[number] = buffer;
}

template <typename Side>
bool Form<Side>::Close() {
  // Stores first so that the last edits are in the slots that get saved.
  Store();
  DrawRecord();
  // The question is put only if something changed. Answering no also returns true, so the form
  // closes without writing.
  if (!changed || !Confirm(editor, kSaveQuestion, kFormQuestion)) return true;
  const ProcessingBox processing(editor, AroundNoun<Side>("Writing ", " File"));
  if (!Failed(SaveLeagueRecords(editor.FilesBase, Side::kOwnerFile, slots))) return true;
  ShowDiskError();
  // Tells the caller that the form has not been closed, with the edits still in the slots.
  return false;
}

template <typename Side>
Event Form<Side>::EditCurrentField() {
  const FormLayout& layout = Side::kForm;
  const FormField& described = layout.fields[field];
  // Keeps the record as it was, both to undo a refused name and so that the views below do not
  // look into the buffer while it changes.
  const Owner before = buffer;
  const std::string_view stored = before.GetField(CurrentField());
  const std::string_view text = EntryText(stored, described.rule);

  std::string typed(text);
  while (true) {
    DrawWithBar(typed);
    FieldAnswer answer = EditField({.at = {layout.first_row + field, layout.value_column},
                                    .colour = colours_.bar,
                                    .rules = {.max_length = Length(stored),
                                              .allowed = described.characters,
                                              .dots = described.dots,
                                              .extended_exit = true}},
                                   typed);
    // Esc puts back the text that the field had, not one that was refused.
    if (answer.Escaped()) answer.text = text;
    // Only changed text that is not empty is checked, so a value that already lies outside the
    // options can be left as it is. Refused text stays in the entry to be corrected.
    if (answer.text != text && !answer.text.empty() &&
        CheckField(CurrentField(), answer.text, bounds.options) != FieldCheck::Fits) {
      Beep();
      typed = answer.text;
      continue;
    }
    // The field is set before the name test because that test looks at the whole buffer, not at
    // the typed text.
    buffer.SetField(CurrentField(), StoredText(stored, answer.text, described.rule));
    if (!TakesAnotherSlotsName(slots, number, buffer)) {
      // The buffer is compared too, because StoredText may store unchanged text in a different
      // form. The flag is only ever set here, so going back to an old value does not clear it.
      if (answer.text != text || buffer != before) changed = true;
      DrawWithBar(buffer.GetField(CurrentField()));
      // The key that ended the entry goes to the caller, which can pass it on, for example to
      // MoveBar.
      return answer.LastKey;
    }
    // The field is asked again as it was.
    buffer = before;
    typed = text;
    // Shown after the buffer is restored. The loop then asks for the field again with its earlier
    // text.
    ShowNameTaken<Side>();
  }
}

// True means that the key was used up here; false leaves it to the caller. Up from the first field
// goes to the last one, and Down or Enter from the last goes to the first.
template <typename Side>
bool Form<Side>::MoveBar(Key key) {
  switch (key) {
    case Key::Up: field = Wrapped(field - 1, kFields); return true;
    case Key::Enter:
    case Key::Down: field = Wrapped(field + 1, kFields); return true;
    case Key::CtrlPageUp: field = 0; return true;
    case Key::CtrlPageDown: field = kFields - 1; return true;
    default: return false;
  }
}

template <typename Side>
void Form<Side>::ClickField(Position pointer) {
  const FormLayout& layout = Side::kForm;
  const Area fields{{layout.first_row, layout.box.first.column + 1},
                    {layout.first_row + kFields - 1, layout.box.last.column - 1}};
  // Each field has one row, so a click two rows below the first picks field 2. A click elsewhere
  // leaves the bar where it is.
  if (fields.Holds(pointer)) field = pointer.row - layout.first_row;
}

// The member bodies are in this source file, so other sources can link only to the forms
// instantiated here. A further Side needs its own line.
template class Form<TeamSide>;
template class Form<BowlerSide>;

}  // namespace pins::pinsmith
