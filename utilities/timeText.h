#ifndef UTILITIES_TIMETEXT_H
#define UTILITIES_TIMETEXT_H

#include "utilities/Path.h"

#include <cstdint>
#include <string>

namespace utilities {

// A time: seconds since 1970-01-01 00:00:00 UTC, 32 bits. Calendar values are local time in
// the process's time zone.
using Time32 = std::int32_t;

// t2 - t1, saturated at the int range: from -2^31 to 2^31 - 1 => 2147483647.
int secondsBetween(const Time32& t1, const Time32& t2);
// (t2 - t1) / 60 of the exact difference, truncated toward zero: from -2^31 to 2^31 - 1 =>
// 71582788.
int minutesBetween(const Time32& t1, const Time32& t2);

// -1 when t1 is later than t2; otherwise the whole days between them, plus one when the local
// hour of t2 is earlier than that of t1, or equal with at least 23 hours beyond the whole days:
// Monday 23:00 to Tuesday 01:00 => 1, Monday 10:05 to Monday 10:50 => 0.
int daysBetween(const Time32& t1, const Time32& t2);

// 'Today 14:05', 'Yesterday 09:30', or '2026-12-16 08:15' for earlier days and future times.
std::string timeText(const Time32& t);

// The current local date as "%b %d %Y": 'Jan 05 2026'.
std::string todayText();

// The file's modification time; 0 when its status cannot be read.
Time32 fileModificationTime(const Path& path);
// Sets the access and the modification time; a failure is not reported.
void setFileTimes(const Path& path, const Time32& t);
// The file's size; 0 when its status cannot be read (also from 2 GiB on).
int fileSize(const Path& path);

// formatByteSize of the size; empty when the size is 0.
std::string fileSizeText(const Path& path);
// timeText of the modification time; empty when that is not after 1970.
std::string fileTimeText(const Path& path);

}  // namespace utilities

#endif
