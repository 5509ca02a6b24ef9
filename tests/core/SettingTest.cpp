/*
 * Checks that typed settings write through a SettingsStore, load stored values, fall back when a
 * key is absent and keep the value in memory when a write fails.
 */
#include <gtest/gtest.h>

#include "core/Setting.h"
#include "tests/support/TestFolders.h"

TEST(Setting, WriteStoresAndKeepsTheValueInTheStoresForm) {
    ScopedTempDir dir;
    SettingsStore store(dir.Path() + "/Pictaro.conf");
    BoolSetting flag(store, "settingUseHotKey", false);
    RectSetting box(store, "cropRect", SelectionRect{});
    ASSERT_TRUE(flag.Write(true));
    ASSERT_TRUE(box.Write({10, 20, 300, 200}));
    EXPECT_TRUE(flag.Read());
    // A bool is stored as 1, and a rectangle as four keys formed by appending X, Y, Width and
    // Height to its key.
    EXPECT_EQ(store.ReadLong("settingUseHotKey", -1), 1);
    EXPECT_EQ(store.ReadLong("cropRectX", -1), 10);
    EXPECT_EQ(store.ReadLong("cropRectHeight", -1), 200);

    // The next start reads the same; any number but 0 is on.
    store.Write("settingUseHotKey", 7L);
    BoolSetting again(store, "settingUseHotKey", false);
    RectSetting boxAgain(store, "cropRect", SelectionRect{});
    // Read hands the loaded file to the callback, where each setting takes its value from it.
    store.Read([&](const wxFileConfig& c) {
        again.Load(c);
        boxAgain.Load(c);
    });
    EXPECT_TRUE(again.Read());
    EXPECT_EQ(boxAgain.Read(), (SelectionRect{10, 20, 300, 200}));
}

TEST(Setting, AbsentKeysGiveTheFallbackAndSetStaysInMemory) {
    ScopedTempDir dir;
    SettingsStore store(dir.Path() + "/Pictaro.conf");
    TextSetting editor(store, "settingDefaultEditor", "MSPaint");
    store.Read([&](const wxFileConfig& c) { editor.Load(c); });
    EXPECT_EQ(editor.Read(), "MSPaint");
    editor.Set("MSPaint3D");
    EXPECT_EQ(editor.Read(), "MSPaint3D");
    // Set changes only the in-memory value; nothing reaches the file.
    EXPECT_FALSE(store.Has("settingDefaultEditor"));
}

// The user's choice holds for the run even when the file cannot take it.
TEST(Setting, AFailedWriteStillChangesTheValueAndSaysSo) {
    ScopedTempDir dir;
    WriteWholeFile(dir.Path() + "/file", "not a folder");
    // The path runs through a plain file, so the store can never be written.
    SettingsStore store(dir.Path() + "/file/Pictaro.conf");
    IntSetting points(store, "bonusPoint", 0);
    EXPECT_FALSE(points.Write(42));
    EXPECT_EQ(points.Read(), 42);
}
