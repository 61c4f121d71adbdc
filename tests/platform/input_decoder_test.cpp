/*
 * Feeds terminal byte sequences to the decoder and checks the keys and clicks that come out. Time
 * is handed in with the bytes, so no test sleeps. Bytes that might still grow into a longer
 * sequence are held back, with a deadline, until more arrive or GiveUp releases them.
 */
#include "platform/input_decoder.h"

#include <gmock/gmock.h>

namespace pins::test {
namespace {

using namespace std::chrono_literals;
using enum Key;

const InputDecoder::Time kStart = InputDecoder::Time() + 1h;

// Gives all the bytes the same arrival time and gathers the events in order; a pause between keys
// takes a second call with a later time.
std::vector<Event> Feed(InputDecoder& decoder, std::string_view bytes,
                        InputDecoder::Time now = kStart) {
  std::vector<Event> events;
  for (const char byte : bytes) std::ranges::copy(decoder.Feed(byte, now), back_inserter(events));
  return events;
}

TEST(InputDecoder, KnowsTheFormsOfEveryTerminal) {
  const std::pair<std::string_view, std::vector<Key>> cases[] = {
      {"\r\n\x7f\b", {Enter, Enter, Backspace, Backspace}},
      {"\x1b[A\x1bOB\x1b[1;5C\x1b[1;5D", {Up, Down, CtrlRight, CtrlLeft}},
      {"\x1b[H\x1b[1~\x1bOF\x1b[4~\x1b[1;5F", {Home, Home, End, End, CtrlEnd}},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6;5~", {Insert, Delete, PageUp, CtrlPageDown}},
      {"\x1bOP\x1b[11~\x1b[[A\x1b[[E\x1b[15~\x1b[21~", {F1, F1, F1, F5, F5, F10}},
      {"\x1b[1;3P\x1bO3P\x1bO1;3P", {AltF1, AltF1, AltF1}},
      {"\x1b[Z\x1b\t\x1bt\x1bT", {ShiftTab, ShiftTab, AltKey('T'), AltKey('T')}},
      {"\x1b[5^\x1b[6^\x1b[7^\x1b[8^\x1bOd\x1bOc",
       {CtrlPageUp, CtrlPageDown, CtrlHome, CtrlEnd, CtrlLeft, CtrlRight}},
      {"\x1b\x1b[11~\x1b\x1bOP\x1b\x1b[A\x1b\x1b[7^", {AltF1, AltF1, Unknown, Unknown}},
      {"\x1b[8$x\x1b[7@\x1b[2$", {Unknown, CharacterKey('x'), Unknown, Unknown}},
      {"\x1b\x1b\x1b[11~\x1b\x1bx\x1b\x1b\x1b",
       {Escape, AltF1, Escape, AltKey('X'), Escape, Escape, Escape}},
      {"\x1b\x1b[A\x1b\r\x1b", {Unknown, Escape, Enter, Escape}},
      {"\x1b\x1b[<0;5;6M\x1b[<0;5;6m\x1b\x1b[I", {Escape, LeftClick, Escape}},
      {"\x1b[99;9z\x1b[24~éä€😀\x1bé",
       {Unknown, Unknown, Unknown, Unknown, Unknown, Unknown, Unknown}},
      {"\xE9x\x1b[1\r", {Unknown, CharacterKey('x'), Unknown, Enter}},
      {"\x1b[<0;5;6M\x1b[<0;5;6m\x1b[M\"!!\x1b[M#!!", {LeftClick, RightClick}},
      {"\x1b[<64;5;6M\x1b[<1;5;6M\x1b[<1;5;6m\x1b[<0;5;6m", {}},
  };
  for (const auto& [bytes, expected] : cases) {
    InputDecoder decoder;
    std::vector<Key> keys;
    for (const Event& event : Feed(decoder, bytes)) keys.push_back(event.key);
    // An ESC that ends a case is still held back at this point, and comes out as Escape only
    // through GiveUp.
    for (const Event& event : decoder.GiveUp()) keys.push_back(event.key);
    EXPECT_EQ(keys, expected) << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, KnowsALoneEscSoonButWaitsLongerForTheRestOfASequence) {
  InputDecoder decoder;
  Feed(decoder, "\x1b");
  EXPECT_LT(*decoder.Deadline(), kStart + 50ms);
  // After "[" the ESC is most likely the start of a sequence, so the deadline moves out from under
  // 50 ms to over 200 ms.
  Feed(decoder, "[");
  EXPECT_GT(*decoder.Deadline(), kStart + 200ms);
}

// The keyboard gives up a sequence at its deadline.
TEST(InputDecoder, TakesEscBeforeAKeyForAltOnlyWhenTheKeyFollowsAtOnce) {
  InputDecoder decoder;
  EXPECT_THAT(Feed(decoder, "\x1b\x1b"), testing::IsEmpty());
  EXPECT_LT(*decoder.Deadline(), kStart + 50ms);
  EXPECT_EQ(Feed(decoder, "[11~", kStart + 20ms).at(0).key, AltF1);

  Feed(decoder, "\x1b\x1b");
  // Both held bytes come out as keys of their own. The decoder then starts afresh, which is why
  // the last sequence below is F1 and not AltF1.
  EXPECT_EQ(decoder.GiveUp().size(), 2U);
  Feed(decoder, "\x1b", kStart + 1s);
  EXPECT_EQ(decoder.GiveUp().at(0).key, Escape);
  EXPECT_EQ(Feed(decoder, "\x1b[11~", kStart + 2s).at(0).key, F1);
}

TEST(InputDecoder, AClickIsWhereItWasPressedUnlessItOnlyGaveTheFocus) {
  InputDecoder decoder;
  const std::string click = "\x1b[<0;5;6M\x1b[<0;9;9m";
  // Focus and click arrive at the same instant, so the click is swallowed; a second after the
  // focus it counts.
  EXPECT_THAT(Feed(decoder, "\x1b[O\x1b[I" + click), testing::IsEmpty());
  Feed(decoder, "\x1b[O\x1b[I");
  const std::vector<Event> events = Feed(decoder, click, kStart + 1s);
  ASSERT_EQ(events.size(), 1U);
  // The terminal sends the column first, Position takes the row first. The release at 9;9 moves
  // nothing.
  EXPECT_EQ(events[0].pointer, (Position{6, 5}));
}

}  // namespace
}  // namespace pins::test
