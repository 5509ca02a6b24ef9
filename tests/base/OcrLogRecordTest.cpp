/*
 * Fixes the layout of one OCR log record and of the joined lines. A record holds the date and
 * time, the picture's file name, a rule of 30 '#' characters, each recognised line, and a closing
 * empty line, all ended by line feeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/OcrLogRecord.h"

TEST(OcrLogRecordTest, DateNameRuleLinesAndAnEmptyLine) {
    // Arguments go day, month, year, hour, minute, second; the record writes them zero-padded as
    // year-month-day hour:minute:second.
    const wxDateTime when(5, wxDateTime::Mar, 2026, 9, 7, 3);
    const std::string rule(30, '#');
    EXPECT_EQ(OcrLogRecord(when, "Image_20260305_090703.12.png",
                           {wxString::FromUTF8("文字识别"), "Quarterly report"}),
              "2026-03-05 09:07:03\nImage_20260305_090703.12.png\n" + rule +
                  "\n文字识别\nQuarterly report\n\n");
    // A reply without lines still makes a record, with nothing between the rule and the end.
    EXPECT_EQ(OcrLogRecord(when, "Image_1.png", {}),
              "2026-03-05 09:07:03\nImage_1.png\n" + rule + "\n\n");
}

TEST(OcrLogRecordTest, TheWindowsTextIsEveryLineFollowedByALineFeed) {
    // Every line gets its own trailing line feed, so the empty list gives the empty string.
    EXPECT_EQ(JoinRecognisedLines({"a", "b"}), "a\nb\n");
    EXPECT_EQ(JoinRecognisedLines({}), "");
}
