/*
 * Exercises a staging layer over the preferences store: the Add calls put values into three typed
 * maps, DataSave writes the maps to the store, and the ReadData calls look in the store and not in
 * the maps. The maps are static and outlive a test, so the fixture empties them on both sides of
 * each test and gives each one a database file in its own temporary folder. Tests that must prove
 * a value reached the file reopen the store between saving and reading.
 */
#include "foundation/DataIO.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Preferences.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Preferences;

class DataIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/gf-dataio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(Preferences::Open(dir + "/prefs.sqlite"));
        DataIO::DelAll();
    }
    void TearDown() override {
        DataIO::DelAll();
        // The store is closed before its folder is deleted, so that no open database loses its
        // file.
        Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    void ReopenStore() {
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(dir + "/prefs.sqlite"));
    }
    std::string dir;
};

TEST_F(DataIOTest, StagedValuesReachTheStoreOnlyWhenSaved) {
    // A saved 3 lets the reads below tell the old value from the staged 4.
    Preferences::SetInt("RATEUS", 3);
    Preferences::Save();

    DataIO::AddInt("RATEUS", 4);
    DataIO::AddFloat("volume", 0.75f);
    DataIO::AddStr("TOS", "TRUE");
    // Staging has not touched the store: RATEUS is still 3, and the two keys that were never saved
    // read as the defaults, 0 and an empty text.
    EXPECT_EQ(DataIO::ReadDataInt("RATEUS"), 3);
    EXPECT_EQ(DataIO::ReadDataFloat("volume"), 0.0f);
    EXPECT_EQ(DataIO::ReadDataStr("TOS"), "");

    DataIO::DataSave();
    ReopenStore();
    EXPECT_EQ(DataIO::ReadDataInt("RATEUS"), 4);
    EXPECT_EQ(DataIO::ReadDataFloat("volume"), 0.75f);
    EXPECT_EQ(DataIO::ReadDataStr("TOS"), "TRUE");

    // The maps keep their entries: the next save writes them again.
    EXPECT_EQ(DataIO::DataInt.size(), 1u);
    // Replaces the saved 4 without going through the maps. Getting 4 back after the next DataSave
    // shows that the entry was written again although nothing was staged anew.
    Preferences::SetInt("RATEUS", 9);
    Preferences::Save();
    DataIO::DataSave();
    ReopenStore();
    EXPECT_EQ(DataIO::ReadDataInt("RATEUS"), 4);
}

TEST_F(DataIOTest, AbsentOrEmptyKeysAndAbsentTextsAreIgnored) {
    DataIO::AddInt(std::nullopt, 1);
    DataIO::AddInt("", 1);
    DataIO::AddFloat(std::nullopt, 1.0f);
    DataIO::AddFloat("", 1.0f);
    DataIO::AddStr(std::nullopt, "x");
    DataIO::AddStr("", "x");
    // The key is valid here and only the text is absent, which must stage nothing, unlike the
    // empty text further down.
    DataIO::AddStr("k", std::nullopt);
    EXPECT_TRUE(DataIO::DataInt.empty());
    EXPECT_TRUE(DataIO::DataFloat.empty());
    EXPECT_TRUE(DataIO::DataStr.empty());

    DataIO::AddStr("k", "");  // an empty text is a value
    EXPECT_EQ(DataIO::DataStr.count("k"), 1u);
}

TEST_F(DataIOTest, StagingAKeyAgainKeepsTheLastValue) {
    DataIO::AddInt("n", 1);
    DataIO::AddInt("n", 2);
    DataIO::AddStr("s", "first");
    DataIO::AddStr("s", "second");
    DataIO::DataSave();
    EXPECT_EQ(DataIO::ReadDataInt("n"), 2);
    EXPECT_EQ(DataIO::ReadDataStr("s"), "second");
}

// "Last" refers to the order in which the maps are saved, not to the order of staging. "both" is
// staged as text, int and float, yet ends as text; "pair" ends as the float 6.5. So floats replace
// ints, and texts replace both. Reading a key as a type it was not saved with gives 0.
TEST_F(DataIOTest, AKeyStagedInSeveralMapsIsSavedAsItsLastType) {
    DataIO::AddStr("both", "text");
    DataIO::AddInt("both", 1);
    DataIO::AddFloat("both", 2.0f);
    DataIO::AddInt("pair", 5);
    DataIO::AddFloat("pair", 6.5f);
    DataIO::DataSave();
    ReopenStore();
    EXPECT_EQ(DataIO::ReadDataStr("both"), "text");
    EXPECT_EQ(DataIO::ReadDataInt("both"), 0);
    EXPECT_EQ(DataIO::ReadDataFloat("both"), 0.0f);
    EXPECT_EQ(DataIO::ReadDataFloat("pair"), 6.5f);
    EXPECT_EQ(DataIO::ReadDataInt("pair"), 0);
}

TEST_F(DataIOTest, DataDelUnstagesFromTheNamedMapOnly) {
    struct Case {
        DataType type;
        bool intLeft, floatLeft, strLeft;
    };
    // The values 0 and 4 select none of the three maps, so all three entries must survive.
    const Case cases[] = {
        {DataType::Int, false, true, true},
        {DataType::Float, true, false, true},
        {DataType::Str, true, true, false},
        {static_cast<DataType>(0), true, true, true},
        {static_cast<DataType>(4), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        DataIO::DelAll();
        DataIO::AddInt("k", 1);
        DataIO::AddFloat("k", 1.0f);
        DataIO::AddStr("k", "1");
        DataIO::DataDel("k", c.type);
        // Removing a key that was never staged must do nothing, whatever the type.
        DataIO::DataDel("missing", c.type);
        EXPECT_EQ(DataIO::DataInt.count("k") == 1, c.intLeft);
        EXPECT_EQ(DataIO::DataFloat.count("k") == 1, c.floatLeft);
        EXPECT_EQ(DataIO::DataStr.count("k") == 1, c.strLeft);
    }
}

TEST_F(DataIOTest, UnstagingLeavesTheStoreAlone) {
    DataIO::AddInt("saved", 7);
    DataIO::AddStr("text", "kept");
    DataIO::DataSave();
    DataIO::DataDel("saved", DataType::Int);
    DataIO::DelAll();
    EXPECT_TRUE(DataIO::DataStr.empty());
    // Saves with all maps empty, which must not clear rows written by earlier saves.
    DataIO::DataSave();
    ReopenStore();
    EXPECT_EQ(DataIO::ReadDataInt("saved"), 7);
    EXPECT_EQ(DataIO::ReadDataStr("text"), "kept");
}

// A save that fails part-way leaves the file at the last saved state, not
// with the entries written before the failing one.
TEST_F(DataIOTest, ASaveThatFailsPartWayWritesNothing) {
    DataIO::AddInt("a", 1);
    DataIO::AddInt("b", 1);
    DataIO::DataSave();

    // Another program's trigger refuses the second row of the next save.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'b' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);

    DataIO::AddInt("a", 2);
    DataIO::AddInt("b", 2);
    {
        Testing::LogRecorder log;
        // The failed save is reported through the log, with the trigger's own message in the text,
        // and the call returns normally.
        DataIO::DataSave();
        EXPECT_TRUE(log.HasError("refused"));
    }
    // The other program takes its trigger back (a store with objects of its
    // own would be moved aside at the next start) and the file is read again.
    ASSERT_EQ(sqlite3_open((dir + "/prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ReopenStore();
    // The row for "a" was accepted with 2 before "b" was refused. Reading 1 shows that it was
    // rolled back together with the rest of the save.
    EXPECT_EQ(DataIO::ReadDataInt("a"), 1);
    EXPECT_EQ(DataIO::ReadDataInt("b"), 1);
}

}  // namespace
