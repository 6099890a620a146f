// The date steps of the date control GSHED: its keyboard table, the choice
// in its month and year boxes, the dates its messages accept and its date
// texts. No window code.
#ifndef VOMEX_DATES_GSHEDKEYS_H
#define VOMEX_DATES_GSHEDKEYS_H

#include <cstddef>

#include "dates/datecore.h"

namespace dates {

// A date that GSHM_SETDATE and GSHM_GETDATE accept: a month 1..12, a year of
// the window and a day that the month has.
bool IsControlDate(const DATEREC& date);

// What a key asks of the control.
enum class KeyAction {
    Ignored,        // not a key of the table
    Chosen,         // Space: the user has chosen the date
    FocusYearBox,   // J
    FocusMonthBox,  // M
    Moved,          // the date keys: look at the step's fields
};

struct KeyStep {
    KeyAction action;
    bool beep;     // a month or year key at the end of the year window
    bool changed;  // the page is to be rebuilt
};

// Virtual-key codes of the table; Shift, Ctrl and Alt are not looked at.
enum : unsigned {
    kKeySpace = 0x20, kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23, kKeyHome = 0x24,
    kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
    kKeyJ = 0x4A, kKeyM = 0x4D, kKeyT = 0x54,
};

// Applies a key to the date. Page Up and Page Down go to the next and the
// previous month, Home and End to the next and the previous year, within
// the year window; the four arrows move by one day or one week without
// bounds; T takes today. A day that the new month does not have becomes the
// month's last day.
KeyStep StepByKey(DATEREC* date, unsigned key, const DATEREC& today);

// The boxes' choice: month item 0..11 and year item 0..kLastYear - kFirstYear
// (the year is kFirstYear + item), or -1 for a box without a selection,
// which keeps that part of the date. The day is limited to the length of the
// chosen month.
void ChooseFromBoxes(DATEREC* date, int monthItem, int yearItem);

// Limits the day to the length of its month (month 1..12).
void LimitDay(DATEREC* date);

// The date text "%2d.%2d.%4d" (" 5. 3.2020"). Returns its length.
int FormatDateText(const DATEREC& date, char* buffer, size_t size);

// The calendar's header: four blanks, the weekday, a blank and the date text.
int FormatHeaderText(const DATEREC& date, char* buffer, size_t size);

// The day number of a cell: two characters, right-aligned (" 1" to "31"),
// not terminated; two blanks for a day outside 1..31.
const char* DayText(int day);

}  // namespace dates

#endif
