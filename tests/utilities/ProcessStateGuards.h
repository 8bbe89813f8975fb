#ifndef TESTS_UTILITIES_PROCESSSTATEGUARDS_H
#define TESTS_UTILITIES_PROCESSSTATEGUARDS_H

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace testing_support {

// Remembers environment variables and puts them back as they were when it goes.
class EnvironmentGuard {
public:
    EnvironmentGuard() = default;
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    ~EnvironmentGuard()
    {
        for (const auto& saved : m_saved) {
            if (saved.second.first) {
                ::setenv(saved.first.c_str(), saved.second.second.c_str(), 1);
            } else {
                ::unsetenv(saved.first.c_str());
            }
        }
        if (m_saved.count("TZ") != 0) {
            ::tzset();
        }
    }

    void set(const std::string& name, const std::string& value)
    {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    void unset(const std::string& name)
    {
        remember(name);
        ::unsetenv(name.c_str());
    }

    // Sets the process's time zone, as TZ names it.
    void setTimeZone(const std::string& zone)
    {
        set("TZ", zone);
        ::tzset();
    }

private:
    void remember(const std::string& name)
    {
        if (m_saved.count(name) != 0) {
            return;
        }
        const char* value = std::getenv(name.c_str());
        m_saved[name] = {value != nullptr, value != nullptr ? value : ""};
    }

    std::map<std::string, std::pair<bool, std::string>> m_saved;
};

// Changes the process's current directory and changes it back when it goes.
class CurrentDirectoryGuard {
public:
    explicit CurrentDirectoryGuard(const std::string& directory)
        : m_previous(boost::filesystem::current_path())
    {
        boost::filesystem::current_path(directory);
    }
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

    ~CurrentDirectoryGuard()
    {
        boost::system::error_code ignored;
        boost::filesystem::current_path(m_previous, ignored);
    }

private:
    boost::filesystem::path m_previous;
};

}  // namespace testing_support

#endif
