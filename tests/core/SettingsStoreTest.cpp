/*
 * Checks SettingsStore's conditional writes, round-tripping awkward text through the file, and
 * writes from two threads at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/SettingsStore.h"
#include "tests/support/TestFolders.h"

TEST(SettingsStore, WriteIfAbsentLeavesEntriesAndGroupsAlone) {
    ScopedTempDir dir;
    SettingsStore store(dir.Path() + "/Pictaro.conf");
    EXPECT_TRUE(store.WriteIfAbsent("cropMode", 0L));
    EXPECT_FALSE(store.WriteIfAbsent("cropMode", 2L));
    EXPECT_EQ(store.ReadLong("cropMode", -1), 0);
    store.Write("group/inner", 1L);
    // The group created by group/inner counts as present, so no entry of that name is added.
    EXPECT_FALSE(store.WriteIfAbsent("group", wxString("x")));
    EXPECT_EQ(store.ReadText("missing", "fallback"), "fallback");
}

TEST(SettingsStore, KeepsValuesLiterally) {
    ScopedTempDir dir;
    SettingsStore store(dir.Path() + "/Pictaro.conf");
    const wxString tricky = wxString::FromUTF8("$HOME = \"名字\" ; # \\n");
    store.Write("name", tricky);
    // Read through a second store on the same file, so the value must survive being written and
    // parsed, with no expansion of $HOME and no special handling of quotes, comment marks or the
    // backslash.
    EXPECT_EQ(SettingsStore(store.FilePath()).ReadText("name"), tricky);
    EXPECT_TRUE(store.Delete("name"));
    EXPECT_FALSE(store.Has("name"));
}

TEST(SettingsStore, TwoThreadsWritingNeverLoseEachOthersKeys) {
    ScopedTempDir dir;
    SettingsStore store(dir.Path() + "/Pictaro.conf");
    constexpr int kWrites = 150;
    auto writer = [&](const char* prefix) {
        for (long i = 0; i < kWrites; ++i) store.Write(wxString::Format("%s%ld", prefix, i), i);
    };
    std::thread gui(writer, "gui");
    std::thread worker(writer, "update");
    gui.join();
    worker.join();
    int missing = 0;
    for (long i = 0; i < kWrites; ++i) {
        // Each of the 300 keys must hold its own index; any key lost to the other thread's write
        // counts as missing.
        if (store.ReadLong(wxString::Format("gui%ld", i), -1) != i) ++missing;
        if (store.ReadLong(wxString::Format("update%ld", i), -1) != i) ++missing;
    }
    EXPECT_EQ(missing, 0);
}
