#pragma once

namespace pins {

// A moment in local time.
struct DateTime {
  int year = 0;
  int month = 0;    // 1 to 12
  int day = 0;      // 1 to 31
  int weekday = 0;  // 0 is Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// All zeros when the machine's clock is set to something that is no date.
DateTime Now();

}  // namespace pins
