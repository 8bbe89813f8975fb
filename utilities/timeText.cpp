#include "utilities/timeText.h"

#include "utilities/conversions.h"
#include "utilities/pathNormalization.h"
#include "utilities/platform/clock.h"
#include "utilities/platform/files.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

namespace utilities {

namespace {

const int secondsPerMinute = 60;
const int minutesPerDay = 1440;

std::tm localCalendar(const Time32& t)
{
    std::tm calendar = {};
    platform::localTime(t, calendar);
    return calendar;
}

std::string formatLocal(const Time32& t, const char* format, std::size_t bufferSize = 128)
{
    std::vector<char> buffer(bufferSize);
    const std::tm calendar = localCalendar(t);
    return std::string(buffer.data(), std::strftime(buffer.data(), bufferSize, format, &calendar));
}

// Two 32-bit times lie up to 2^32 - 1 seconds apart, beyond the int range.
std::int64_t exactSecondsBetween(const Time32& t1, const Time32& t2)
{
    return static_cast<std::int64_t>(t2) - t1;
}

platform::FileStatus statusOf(const Path& path)
{
    platform::FileStatus status;
    if (!platform::fileStatus(nativePath(path), status)) {
        return platform::FileStatus();
    }
    return status;
}

}  // namespace

int secondsBetween(const Time32& t1, const Time32& t2)
{
    const std::int64_t seconds = exactSecondsBetween(t1, t2);
    const std::int64_t lowest = std::numeric_limits<int>::min();
    const std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(std::max(seconds, lowest), highest));
}

int minutesBetween(const Time32& t1, const Time32& t2)
{
    return static_cast<int>(exactSecondsBetween(t1, t2) / secondsPerMinute);
}

int daysBetween(const Time32& t1, const Time32& t2)
{
    if (t1 > t2) {
        return -1;
    }
    const std::int64_t d = exactSecondsBetween(t1, t2);
    const std::int64_t days = (d / secondsPerMinute) / minutesPerDay;
    const int h1 = localCalendar(t1).tm_hour;
    const int h2 = localCalendar(t2).tm_hour;
    if (h2 < h1) {
        return static_cast<int>(days + 1);
    }
    if (h2 == h1) {
        const bool nearlyAnotherDay = (d / secondsPerMinute + 60) / minutesPerDay == days + 1;
        return static_cast<int>(nearlyAnotherDay ? days + 1 : days);
    }
    return static_cast<int>(days);
}

std::string timeText(const Time32& t)
{
    const int days = daysBetween(t, platform::currentTime());
    if (days == 0) {
        return "Today " + formatLocal(t, "%H:%M");
    }
    if (days == 1) {
        return "Yesterday " + formatLocal(t, "%H:%M");
    }
    return formatLocal(t, "%Y-%m-%d %H:%M");
}

std::string todayText()
{
    return formatLocal(platform::currentTime(), "%b %d %Y", 1024);
}

Time32 fileModificationTime(const Path& path)
{
    return statusOf(path).modificationTime;
}

void setFileTimes(const Path& path, const Time32& t)
{
    platform::setFileTimes(nativePath(path), t);
}

int fileSize(const Path& path)
{
    return statusOf(path).size;
}

std::string fileSizeText(const Path& path)
{
    const int size = fileSize(path);
    return size == 0 ? std::string() : formatByteSize(size);
}

std::string fileTimeText(const Path& path)
{
    const Time32 time = fileModificationTime(path);
    return time > 0 ? timeText(time) : std::string();
}

}  // namespace utilities
