// The form in which one team or bowler at a time is edited.
#pragma once

#include <array>
#include <vector>

#include "pinsmith/panels/editor.h"
#include "pinsmith/sides/sides.h"
#include "toolkit/fields.h"

namespace pins::pinsmith {

inline constexpr std::array<HotSpot, 5> kFormKeyLine = {{
    {{{25, 1}, {25, 14}}, Key::F1},
    {{{25, 18}, {25, 30}}, Key::F2},
    {{{25, 34}, {25, 47}}, Key::F10},
    {{{25, 53}, {25, 56}}, Key::PageUp},
    {{{25, 59}, {25, 61}}, Key::PageDown},
}};

// Edits go into a buffer, from there into the table of all records, and only at the end into the
// file. Records and fields count from 0.
template <typename Side>
class Form {
 public:
  using Owner = typename Side::Owner;

  // Reads the file, or ends the program when it is missing, unreadable, damaged or does not fit
  // the table. A team's form ends it in the same way on the bowler file, which a rename changes.
  explicit Form(const Editor& shared);

  int SlotCount() const { return static_cast<int>(slots.size()); }

  // Draws the empty form.
  void Open() const;
  // Puts this record into the buffer and on the screen.
  void Load(int record);
  // Puts the buffer into its slot. A rename is offered to the other files first.
  void Store();
  // Stores, and offers to write the file if anything has changed. False when the file could not be
  // written, which the user has been told; the changes are kept for another try.
  bool Close();

  // Edits the field under the bar, and gives the key or click that ended the edit. A value that
  // the field cannot hold is refused, and the field asked again until Esc; so is an edit that would
  // give the record the name of another slot.
  Event EditCurrentField();
  // False for a key that does not move the bar.
  bool MoveBar(Key key);
  // Moves the bar to the field under the pointer, if there is one.
  void ClickField(Position pointer);

  const Editor& editor;
  Bounds bounds;
  std::vector<Owner> slots;
  Owner buffer;
  int number = 0;  // Of the slot that the buffer came from.
  int field = 0;
  bool changed = false;

 private:
  using Field = typename Owner::Field;
  static constexpr int kFields = kFieldCount<Field>;

  Field CurrentField() const { return FieldAt<Field>(field); }
  void DrawRecord() const;
  // The same with the bar, which shows `text`.
  void DrawWithBar(std::string_view text) const;

  PanelColours colours_;
};

}  // namespace pins::pinsmith
