/*
 * Checks day, second and minute differences, the texts made from times, and the file status
 * helpers. The main fixture sets the zone to UTC and builds moments from local calendar fields, so
 * a test that changes the zone has to do so before building them. Expected texts are written out
 * or come from strftime. File tests use a scratch directory mapped as D:, and the last test a
 * network name.
 */
#include "utilities/timeText.h"

#include "utilities/conversions.h"
#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace utilities {
namespace {

class TimeTextTest : public ::testing::Test {
protected:
    TimeTextTest() { environment.setTimeZone("UTC"); }

    // A local time in the current zone; Monday is 2026-12-14.
    static Time32 local(int day, int hour, int minute)
    {
        std::tm calendar = {};
        calendar.tm_year = 2026 - 1900;
        calendar.tm_mon = 11;
        calendar.tm_mday = day;
        calendar.tm_hour = hour;
        calendar.tm_min = minute;
        calendar.tm_isdst = -1;
        return static_cast<Time32>(std::mktime(&calendar));
    }

    static std::string localText(Time32 t, const char* format)
    {
        const std::time_t systemTime = t;
        std::tm calendar;
        localtime_r(&systemTime, &calendar);
        char text[64];
        // strftime returns the length without the terminator, or 0 when the text does not fit,
        // which gives an empty string.
        return std::string(text, std::strftime(text, sizeof text, format, &calendar));
    }

    static Time32 now() { return static_cast<Time32>(std::time(nullptr)); }

    static Time32 startOfToday()
    {
        const std::time_t current = std::time(nullptr);
        std::tm calendar;
        localtime_r(&current, &calendar);
        // Clearing the fields and converting back finds midnight in the local zone; rounding down
        // to a multiple of 86400 would find midnight UTC.
        calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
        calendar.tm_isdst = -1;
        return static_cast<Time32>(std::mktime(&calendar));
    }

    testing_support::EnvironmentGuard environment;
};

const int monday = 14;
const int tuesday = 15;
const int wednesday = 16;

// The count is of local midnights crossed, not of 24-hour spans: Monday 23:00 to Tuesday 1:00 is 2
// hours but 1 day, and Monday 1:00 to Tuesday 23:00 is 46 hours and still 1.
TEST_F(TimeTextTest, DaysBetweenCorrectsByTheLocalHours)
{
    struct Row {
        int day1, hour1, minute1;
        int day2, hour2, minute2;
        int days;
    };
    const Row rows[] = {
        {monday, 23, 0,   tuesday, 1, 0,     1},
        {monday, 10, 5,   monday, 10, 50,    0},
        {monday, 10, 50,  tuesday, 10, 5,    1},
        {monday, 10, 5,   tuesday, 10, 50,   1},
        {monday, 23, 0,   wednesday, 1, 0,   2},
        {monday, 1, 0,    tuesday, 23, 0,    1},
        {monday, 10, 0,   monday, 10, 0,     0},
        {monday, 10, 0,   tuesday, 9, 59,    1},
    };
    // The sign in these zone strings counts westward, so XST-5 is five hours ahead of UTC and YST8
    // eight behind. At XST-5 the first row runs from 18:00 to 20:00 on one UTC day, so counting
    // UTC days would give 0.
    for (const char* zone : {"UTC", "XST-5", "YST8"}) {
        environment.setTimeZone(zone);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << zone << " " << row.day1 << " " << row.hour1 << ":"
                                            << row.minute1 << " to " << row.day2 << " "
                                            << row.hour2 << ":" << row.minute2);
            EXPECT_EQ(row.days, daysBetween(local(row.day1, row.hour1, row.minute1),
                                            local(row.day2, row.hour2, row.minute2)));
        }
    }
}

// One second backwards within the same day is enough: -1 marks the wrong order and is no count of
// days.
TEST_F(TimeTextTest, DaysBetweenIsMinusOneBackwards)
{
    const Time32 t = local(monday, 10, 0);
    EXPECT_EQ(-1, daysBetween(t + 1, t));
}

TEST_F(TimeTextTest, DaysBetweenTheEndsOfThe32BitRangeDoesNotOverflow)
{
    // The span is 4294967295 seconds, too long for a 32-bit int: 49710 whole days and about 6.5
    // hours, which cross one more midnight.
    EXPECT_EQ(49711, daysBetween(-2147483647 - 1, 2147483647));
}

// Minutes round toward zero, -119 seconds giving -1. From latest to -1 is exactly the smallest
// int, while 1 to earliest is one second further and saturates. Over the whole range 4294967295 /
// 60 gives 71582788 minutes; the saturated seconds would give only 35791394.
TEST_F(TimeTextTest, SecondsAndMinutesBetween)
{
    const Time32 earliest = std::numeric_limits<Time32>::min();
    const Time32 latest = std::numeric_limits<Time32>::max();
    struct Row {
        Time32 t1;
        Time32 t2;
        int seconds;
        int minutes;
    };
    // Beyond the int range the seconds saturate; the minutes come from the exact difference.
    const Row rows[] = {
        {1000, 1119, 119, 1},
        {1119, 1000, -119, -1},
        {-10, latest, latest, 35791394},
        {earliest, latest, latest, 71582788},
        {latest, earliest, earliest, -71582788},
        {latest, -1, earliest, -35791394},
        {1, earliest, earliest, -35791394},
        {-1, latest, latest, 35791394},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.t1 << " to " << row.t2);
        EXPECT_EQ(row.seconds, secondsBetween(row.t1, row.t2));
        EXPECT_EQ(row.minutes, minutesBetween(row.t1, row.t2));
    }
}

TEST_F(TimeTextTest, TimeTextNamesTodayAndYesterday)
{
    // Halfway between midnight and now falls within today without running ahead of the clock, even
    // shortly after midnight.
    const Time32 today = startOfToday() + (now() - startOfToday()) / 2;
    EXPECT_EQ("Today " + localText(today, "%H:%M"), timeText(today));

    const Time32 yesterdayEvening = startOfToday() - 3600;
    EXPECT_EQ("Yesterday 23:00", timeText(yesterdayEvening));
}

TEST_F(TimeTextTest, TimeTextGivesTheFullFormForEarlierDaysAndTheFuture)
{
    const Time32 threeDaysAgo = startOfToday() - 3 * 86400 + 8 * 3600 + 15 * 60;
    EXPECT_EQ(localText(threeDaysAgo, "%Y-%m-%d 08:15"), timeText(threeDaysAgo));

    // An hour ahead may be today or tomorrow, so only the shape is checked: 16 characters rule out
    // "Today HH:MM" with 11 and "Yesterday HH:MM" with 15.
    const std::string future = timeText(now() + 3600);
    EXPECT_EQ(16u, future.size());
    EXPECT_EQ('-', future[4]);
}

TEST_F(TimeTextTest, TodayTextFormatsTheCurrentDate)
{
    EXPECT_EQ(localText(now(), "%b %d %Y"), todayText());
    EXPECT_EQ(11u, todayText().size());
}

TEST_F(TimeTextTest, FileStatusTexts)
{
    testing_support::ScratchDirectory scratch;
    scratch.mapDrive('D');
    scratch.writeFile("empty", "");
    scratch.writeFile("sized", std::string(1536, 'x'));

    EXPECT_EQ("", fileSizeText(Path("D:/empty")));
    EXPECT_EQ("", fileSizeText(Path("D:/missing")));
    EXPECT_EQ(formatByteSize(1536), fileSizeText(Path("D:\\sized")));
    EXPECT_EQ(1536, fileSize(Path("D:/sized")));
    EXPECT_EQ(0, fileSize(Path("D:/missing")));

    setFileTimes(Path("D:/sized"), local(monday, 8, 15));
    EXPECT_EQ(local(monday, 8, 15), fileModificationTime(Path("D:/sized")));
    EXPECT_EQ("2026-12-14 08:15", fileTimeText(Path("D:/sized")));
    EXPECT_EQ(0, fileModificationTime(Path("D:/missing")));
    EXPECT_EQ("", fileTimeText(Path("D:/missing")));

    // 0 is also the answer for a missing file, so a file really dated 0 gets no text either.
    setFileTimes(Path("D:/sized"), 0);
    EXPECT_EQ("", fileTimeText(Path("D:/sized")));
    EXPECT_NO_THROW(setFileTimes(Path("D:/missing"), 5));
}

TEST_F(TimeTextTest, StatusBeyondThe32BitRangeCountsAsUnreadable)
{
    testing_support::ScratchDirectory scratch;
    scratch.mapDrive('D');
    const std::string large = scratch.writeFile("large", "");
    // One byte more than the largest signed 32-bit value, 2147483647.
    boost::filesystem::resize_file(large, 0x80000000ULL);
    EXPECT_EQ(0, fileSize(Path("D:/large")));
    EXPECT_EQ("", fileSizeText(Path("D:/large")));

    const std::string late = scratch.writeFile("late", "x");
    boost::filesystem::last_write_time(late, static_cast<std::time_t>(0x80000000LL) + 10);
    EXPECT_EQ(0, fileModificationTime(Path("D:/late")));
    EXPECT_EQ("", fileTimeText(Path("D:/late")));
}

using TimeTextShareTest = testing_support::NetworkShareTest;

TEST_F(TimeTextShareTest, ANetworkNameNamesNoLocalFile)
{
    const Path file(shareName("f.txt"));
    EXPECT_EQ(0, fileModificationTime(file));
    EXPECT_EQ(0, fileSize(file));
    EXPECT_EQ("", fileSizeText(file));
    EXPECT_EQ("", fileTimeText(file));
    setFileTimes(file, 5);
}

}  // namespace
}  // namespace utilities
