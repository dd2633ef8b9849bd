// HOME filled in from the user database only when the environment has none.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "storage/home_folder.h"

namespace quibo::testing {
namespace {

// HOME as it was, put back after each case.
class HomeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // HOME is remembered only when it is set, so TearDown can tell a HOME that was unset from
        // one that was empty.
        if (const char* home = ::getenv("HOME")) saved_ = home;
    }
    void TearDown() override {
        // The saved value is put back, or HOME is unset again, so that no case leaks its HOME into
        // later tests.
        if (saved_)
            ::setenv("HOME", saved_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

private:
    std::optional<std::string> saved_;
};

struct HomeCase {
    const char* name;
    const char* home;  // nullptr: unset
    bool fromUserDatabase;
};

TEST_F(HomeFolder, OnlyAMissingOrEmptyHomeIsTakenFromTheUserDatabase) {
    // The expected directory is read from the user database for the current user id, the same
    // source a missing HOME is filled from.
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr) << "this user has no passwd entry";
    const std::string fromDatabase = entry->pw_dir;
    const HomeCase cases[] = {
        {"unset", nullptr, true},
        {"empty", "", true},
        {"set elsewhere", "/srv/player", false},
    };
    for (const HomeCase& c : cases) {
        // An unset HOME and an empty one must both be filled from the database. A HOME already set
        // must be kept as it is, and HOME must always be set after the call.
        if (c.home)
            ::setenv("HOME", c.home, 1);
        else
            ::unsetenv("HOME");
        FillInHomeFolder();
        const char* home = ::getenv("HOME");
        ASSERT_NE(home, nullptr) << c.name;
        EXPECT_EQ(home, c.fromUserDatabase ? fromDatabase : std::string(c.home)) << c.name;
    }
}

}  // namespace
}  // namespace quibo::testing
