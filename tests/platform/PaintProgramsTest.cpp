/*
 * Checks how a paint program is chosen and started. SplitCommandWords breaks a string into words
 * with shell-like quoting but no shell. PaintProgramCommand turns MSPaint or MSPaint3D into the
 * PICTARO_PAINT or PICTARO_PAINT3D override, or else into a program found on PATH, and
 * RunPaintProgram starts it with the picture and returns a PaintRun.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/PaintPrograms.h"
#include "tests/support/TestFolders.h"

namespace {

void WriteProgram(const std::string& path, const std::string& script, bool executable = true) {
    WriteWholeFile(path, "#!/bin/sh\n" + script + "\n");
    chmod(path.c_str(), executable ? 0755 : 0644);
}

}  // namespace

TEST(PaintPrograms, CommandWordsSplitLikeAShellWithoutOne) {
    struct Case {
        const char* command;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  kolourpaint  ", {"kolourpaint"}},
        {"gimp -n --new-instance", {"gimp", "-n", "--new-instance"}},
        {"'/opt/my paint/run' --edit", {"/opt/my paint/run", "--edit"}},
        {R"("/opt/it's \"here\" $HOME\\x" a\ b)", {R"(/opt/it's "here" $HOME\x)", "a b"}},
        {R"('single \ keeps' "" x)", {R"(single \ keeps)", "", "x"}},
        {"a;b|c", {"a;b|c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandWords(c.command), c.words) << c.command;
}

TEST(PaintPrograms, ChoiceFindsTheFirstProgramOnPathOrTheOverride) {
    ScopedTempDir bin;
    WriteProgram(bin.Path() + "/kolourpaint", "exit 0", false);  // present but not executable
    WriteProgram(bin.Path() + "/pinta", "exit 0");
    WriteProgram(bin.Path() + "/mtpaint", "exit 0");
    WriteProgram(bin.Path() + "/krita", "exit 0");
    ScopedEnv path("PATH", bin.Path().c_str());
    // Unsetting both overrides keeps the user's own settings out of the PATH search.
    ScopedEnv paint("PICTARO_PAINT", nullptr);
    ScopedEnv paint3d("PICTARO_PAINT3D", nullptr);

    // The non-executable kolourpaint is passed over, and pinta is chosen ahead of mtpaint.
    EXPECT_EQ(PaintProgramCommand("MSPaint"), std::vector<std::string>{bin.Path() + "/pinta"});
    EXPECT_EQ(PaintProgramCommand("MSPaint3D"), std::vector<std::string>{bin.Path() + "/krita"});
    EXPECT_TRUE(PaintProgramCommand("mspaint").empty());  // the stored names match exactly
    {
        ScopedEnv override3d("PICTARO_PAINT3D", "'/opt/my paint' --edit");
        EXPECT_EQ(PaintProgramCommand("MSPaint3D"),
                  (std::vector<std::string>{"/opt/my paint", "--edit"}));
        EXPECT_EQ(PaintProgramCommand("MSPaint"), std::vector<std::string>{bin.Path() + "/pinta"});
    }
    ScopedEnv empty("PATH", "/nonexistent");
    EXPECT_TRUE(PaintProgramCommand("MSPaint").empty());
}

TEST(PaintPrograms, FileReachesTheProgramAsOneArgument) {
    ScopedTempDir folder;
    const std::string received = folder.Path() + "/received";
    const std::string program = folder.Path() + "/paint";
    WriteProgram(program, "printf '%s|%s' \"$#\" \"$1\" > '" + received + "'");
    // The name holds quotes, a command substitution and a semicolon, so getting back "1|" plus the
    // unchanged name shows it arrived as one argument with nothing interpreted by a shell.
    const std::string picture = folder.Path() + "/a \"b\" $(touch x); c.png";

    ScopedEnv paint("PICTARO_PAINT", program.c_str());
    EXPECT_EQ(RunPaintProgram("MSPaint", wxString::FromUTF8(picture)), PaintRun::Done);
    EXPECT_EQ(ReadWholeFile(received), "1|" + picture);

    // An unknown name gives NoEditor, while a known name whose override or PATH search leads to no
    // program that can start gives NotStarted.
    EXPECT_EQ(RunPaintProgram("Paint", "x.png"), PaintRun::NoEditor);
    ScopedEnv missing("PICTARO_PAINT", "/nonexistent/paint");
    EXPECT_EQ(RunPaintProgram("MSPaint", "x.png"), PaintRun::NotStarted);
    ScopedEnv path("PATH", "/nonexistent");
    ScopedEnv paint3d("PICTARO_PAINT3D", nullptr);
    EXPECT_EQ(RunPaintProgram("MSPaint3D", "x.png"), PaintRun::NotStarted);
}
