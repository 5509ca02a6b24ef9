/*
 * Runs the text recognition window as opened through the main window's menu, inside a temporary
 * program folder set up before the FrameDriver. Controls are found by window name and pressed by
 * sending their events; drops go straight to the thumbnail's file drop target, and captures frame
 * a picture window on the full-screen overlay with real pointer input. Results are read from the
 * status label, the text box, the OCR log and saved pictures in the program folder, the clipboard
 * through xclip and screenshots of the window. Helpers draw text pictures, parse the log into
 * records and count red pixels.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/PictaroApp.h"
#include "base/SelectionTexts.h"
#include "base/Translate.h"
#include "capture/BorderDialog.h"
#include "core/ProgramEvents.h"
#include "frame/PictaroFrame.h"
#include "ocr/OCRDialog.h"
#include "platform/WindowPlacement.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FullScreenWatch.h"
#include "tests/support/GuiWait.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

// The text recognition window as the user meets it, opened from the main window's Tools menu,
// with the offline engine (no service key set).

namespace {

// Expected back exactly, each followed by one newline, from the offline engine.
const char kEnglishLine[] = "Quarterly report 2026: revenue +12%";
const char kChineseLine[] = "文字识别测试一二三";

// The program's folder is a fresh one for the test, and no service key is set.
class ScopedProgramFolder {
public:
    // Saves the current paths, points the program folder at the temporary one with no export base,
    // and empties the service key prefix; the destructor puts the saved paths back.
    ScopedProgramFolder() : m_saved(wxGetApp().Config().GetPaths()) {
        ProgramPaths paths = m_saved;
        paths.programFolder = m_folder.Path();
        paths.exportBase.clear();
        wxGetApp().Config().UsePaths(paths);
        wxGetApp().Config().GetSettings().OcrCredentialPrefix.Set(wxString());
    }
    ~ScopedProgramFolder() { wxGetApp().Config().UsePaths(m_saved); }
    const std::string& Path() const { return m_folder.Path(); }

private:
    ScopedTempDir m_folder;
    ProgramPaths m_saved;
};

class OCRDialogTest : public testing::Test {
protected:
    // Declared first, so the program folder is in place before the driver and its windows exist.
    ScopedProgramFolder programFolder;
    std::unique_ptr<FrameDriver> driver;
    OCRDialog* dialog = nullptr;

    void SetUp() override {
        UsePlainSettings();
        driver = std::make_unique<FrameDriver>();
        OpenFromMenu();
        ASSERT_NE(dialog, nullptr);
    }

    // The driver and its windows go here, before the program folder's paths are restored.
    void TearDown() override { driver.reset(); }

    void OpenFromMenu() {
        wxMenuBar* bar = driver->Frame().GetMenuBar();
        const int id = bar->FindMenuItem(_("工具"), _("文字识别 OCR"));
        // An ASSERT in this helper returns only from the helper, which is why SetUp checks dialog
        // again.
        ASSERT_NE(id, wxNOT_FOUND);
        wxCommandEvent choose(wxEVT_MENU, id);
        driver->Frame().ProcessWindowEvent(choose);
        // The dialog is read from the frame after the menu event, so a second call picks up
        // whatever the frame now holds.
        dialog = driver->Frame().OcrWindow();
        ASSERT_NE(dialog, nullptr);
        WaitFor([this] { return dialog->IsShownOnScreen(); });
        PumpEvents(100);
    }

    template <typename Control>
    Control* Find(const char* name) const {
        // Null if no child has the name or it is of another type.
        return dynamic_cast<Control*>(wxWindow::FindWindowByName(name, dialog));
    }
    // Runs the button's handler only; what it posts waits for the next events.
    void Press(const char* name) {
        wxButton* button = Find<wxButton>(name);
        ASSERT_NE(button, nullptr) << name;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // Press plus a short pump, so what the handler posted has run by the next check.
    void Click(const char* name) {
        Press(name);
        PumpEvents(20);
    }
    bool Enabled(const char* name) const { return Find<wxButton>(name)->IsEnabled(); }
    wxString Status() const { return Find<wxStaticText>("status")->GetLabelText(); }
    wxString Text() const { return Find<wxTextCtrl>("text")->GetValue(); }

    bool Drop(const std::vector<wxString>& paths) const {
        wxArrayString files;
        for (const wxString& path : paths) files.Add(path);
        // False when the thumbnail has no file drop target or the target refuses the files; the
        // thumbnail must exist.
        auto* target = dynamic_cast<wxFileDropTarget*>(
            wxWindow::FindWindowByName("thumbnail", dialog)->GetDropTarget());
        return target && target->OnDropFiles(10, 10, files);
    }
    wxString Write(const std::string& name, const std::string& bytes) const {
        WriteWholeFile(programFolder.Path() + "/" + name, bytes);
        return programFolder.Path() + "/" + name;
    }

    wxString OcrFolder() const { return wxGetApp().Config().GetPaths().OcrFolder(); }
    std::string Log() const {
        const wxString log = OcrFolder() + "/OCRLog.txt";
        // An empty string when the log does not exist yet.
        return wxFileName::FileExists(log) ? ReadWholeFile(std::string(log.utf8_str())) : "";
    }

    // Frames the picture's window on the overlay with the real pointer, as the user drags.
    void SelectOnOverlay(const wxRect& rect) {
        FullScreenWatch watch(MonitorRects());
        const auto at = [](int x, int y) {
            return std::vector<std::string>{std::to_string(x), std::to_string(y)};
        };
        EXPECT_TRUE(RunAsUser(
            [&] {
                if (!watch.WaitShown()) return;
                // One xdotool call: move to the top-left, press, move half along the top edge, go
                // to the bottom-right and release, with 0.2 s pauses so the overlay sees each
                // step. GetRight and GetBottom are the last pixels inside; e.g. a rectangle 100
                // wide at x = 40 ends at x = 139.
                std::vector<std::string> steps = {"mousemove"};
                for (const auto& part :
                     {at(rect.x, rect.y), {"sleep", "0.2", "mousedown", "1", "sleep", "0.2",
                                           "mousemove"},
                      at(rect.x + rect.width / 2, rect.y + 3), {"sleep", "0.2", "mousemove"},
                      at(rect.GetRight(), rect.GetBottom()), {"sleep", "0.2", "mouseup", "1"}}) {
                    steps.insert(steps.end(), part.begin(), part.end());
                }
                Xdotool(steps);
                watch.WaitNoneShown();
            },
            [&] { Click("select"); }));
    }

    // The window stays on top and visible while it captures: away from the test's pictures.
    void StandClearOfThePictures() {
        // The pictures stand at x = 40, well left of 900.
        dialog->Move(900, 100);
        // Up to 2 s for the window system to place it there.
        WaitFor([this] { return PlacedPosition(*dialog).x >= 900; }, 2000);
        PumpEvents(100);
    }

    void RecogniseAndWait() {
        // Read before any event runs: a warm engine reads a short line within milliseconds.
        Press("recognize");
        EXPECT_FALSE(Enabled("recognize")) << "the buttons wait for the recognition";
        // Up to 60 s for the recognition to end.
        EXPECT_TRUE(WaitFor([this] { return !dialog->IsRecognising(); }, 60000));
        PumpEvents(50);
    }
};

// A line of text as a screen shows it: the desktop's Chinese-capable font at a common size,
// black on white, with a margin.
wxImage TextPicture(const wxString& text) {
    const wxFont font(wxFontInfo(11).FaceName("WenQuanYi Zen Hei"));
    wxBitmap measure(8, 8);
    wxMemoryDC dc(measure);
    dc.SetFont(font);
    // Measured on a scratch bitmap, then drawn at (12, 8) on a white bitmap 24 wider and 16
    // taller: 12 px left and right, 8 px above and below.
    const wxSize extent = dc.GetTextExtent(text);
    // The DC must release the scratch bitmap before it can select the picture.
    dc.SelectObject(wxNullBitmap);
    wxBitmap picture(extent.x + 24, extent.y + 16, 24);
    dc.SelectObject(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 12, 8);
    dc.SelectObject(wxNullBitmap);
    return picture.ConvertToImage();
}

// What another program gets from the clipboard, while our side keeps answering.
std::string ClipboardText() {
    ProcessResult result;
    bool done = false;
    // On its own thread while WaitFor keeps events flowing, since this process serves the
    // clipboard text xclip asks for.
    std::thread reader([&] {
        result = RunProcess({"xclip", "-o", "-selection", "clipboard"});
        done = true;
    });
    WaitFor([&] { return done; }, 10000);
    reader.join();
    return result.output;
}

// One record of the OCR log: its date line, picture name, rule line and the text up to the
// empty line that ends it (each text line followed by "\n").
struct LogRecord {
    wxString when;
    wxString name;
    wxString text;
};

std::vector<LogRecord> LogRecords(const std::string& log) {
    // A null escape character turns escaping off, so backslashes stay as written.
    const wxArrayString lines = wxSplit(wxString::FromUTF8(log), '\n', '\0');
    std::vector<LogRecord> records;
    // A record is found where the line two below is 30 '#'; the lines at i and i + 1 are its date
    // and name. The bound needs a line after the rule line.
    for (size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i + 2] != wxString('#', 30)) continue;
        LogRecord record{lines[i], lines[i + 1], wxString()};
        // Text runs to the first empty line; i stops on it and the loop's ++i steps past it.
        for (i += 3; i < lines.size() && !lines[i].empty(); ++i) record.text << lines[i] << '\n';
        records.push_back(record);
    }
    return records;
}

size_t SavedPictures(const wxString& ocrFolder) {
    wxArrayString files;
    if (wxDirExists(ocrFolder + "/OCRImages")) {
        // GetAllFiles also searches subfolders; with no folder the count is zero.
        wxDir::GetAllFiles(ocrFolder + "/OCRImages", &files, "Image_*.png");
    }
    return files.size();
}

}  // namespace

TEST_F(OCRDialogTest, TakesTheMainWindowsPlaceWithOnlyTheFirstButtonsEnabled) {
    // The main window hides while the dialog is up.
    EXPECT_FALSE(driver->Frame().IsShown());
    EXPECT_EQ(dialog->GetTitle(), _("文字识别 OCR"));
    for (const char* name : {"select", "adjust", "recognize", "log"}) EXPECT_TRUE(Enabled(name));
    for (const char* name : {"one_click", "copy"}) EXPECT_FALSE(Enabled(name));
    EXPECT_TRUE(Text().empty());
}

TEST_F(OCRDialogTest, NothingToRecogniseOrShowYet) {
    Click("recognize");
    EXPECT_EQ(Status(), _("错误: 图片异常"));
    EXPECT_FALSE(dialog->IsRecognising());
    // A refused recognition creates no OCR folder.
    EXPECT_FALSE(wxDirExists(OcrFolder()));
    Click("log");
    EXPECT_EQ(Status(), _("尚无日志"));
    // Copy with nothing recognised gives the same status as the log button.
    Click("copy");
    EXPECT_EQ(Status(), _("尚无日志"));
}

TEST_F(OCRDialogTest, AdjustWithoutABoxShowsTheDefaultBorderAndHidingTakesItDown) {
    EXPECT_TRUE(dialog->Selection().IsEmpty());
    Click("adjust");
    BorderDialog* border = dialog->Border();
    ASSERT_NE(border, nullptr);
    // With an empty selection, adjust takes the default box, and the border appears 512 by 512 at
    // the origin.
    EXPECT_EQ(Status(), DefaultBorderText());
    EXPECT_EQ(dialog->Selection(), kDefaultBox);
    EXPECT_EQ(border->GetRect(), wxRect(0, 0, 512, 512));
    for (const char* name : {"select", "adjust", "recognize"}) EXPECT_FALSE(Enabled(name));
    EXPECT_TRUE(Enabled("one_click"));

    // The main window comes back where the text recognition window stood.
    dialog->Move(300, 200);
    WaitFor([this] { return PlacedPosition(*dialog) == wxPoint(300, 200); }, 2000);
    // Read back after the wait, so the later check compares with where the window actually stood.
    const wxPoint stood = PlacedPosition(*dialog);
    dialog->Close();
    // Closing hides the dialog, takes its border down and shows the main window again.
    EXPECT_TRUE(WaitFor([this] { return driver->Frame().IsShownOnScreen(); }));
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->Border(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return PlacedPosition(driver->Frame()) == stood; }, 2000))
        << PlacedPosition(driver->Frame()).x << "," << PlacedPosition(driver->Frame()).y;
    for (const char* name : {"select", "adjust", "recognize"}) EXPECT_TRUE(Enabled(name));
    EXPECT_FALSE(Enabled("one_click"));

    // Opened again, it keeps what it had.
    OpenFromMenu();
    EXPECT_EQ(dialog->Selection(), kDefaultBox);
    // The status is cleared on reopening while the selection stays.
    EXPECT_TRUE(Status().empty());
}

TEST_F(OCRDialogTest, DropsTakeOneFileOfTheFourKindsAndKeepThePictureOtherwise) {
    EXPECT_TRUE(Drop({Write("PHOTO.JPG", Fixture("photo.jpg"))}));
    EXPECT_EQ(Status(), _("拖入成功"));
    ASSERT_TRUE(dialog->CurrentImage().IsOk());
    EXPECT_EQ(dialog->CurrentImage().GetSize(), wxSize(40, 30));
    const wxBitmap taken = dialog->CurrentImage();

    const wxString photo = Write("photo.png", Fixture("photo.png"));
    // Unlike the main window's list, this one has no webp.
    const wxString extensions = _("错误: 只支持拖入 png, jpeg, jpg, bmp 格式");
    const std::pair<std::vector<wxString>, wxString> refused[] = {
        {{photo, photo}, _("错误: 请拖入单个文件")},
        {{}, _("错误: 没有文件")},
        {{Write("photo.webp", Fixture("photo.webp"))}, extensions},
        {{Write("photo.gif", Fixture("photo.png"))}, extensions},
        {{Write("broken.png", Fixture("photo.png").substr(0, 60))}, _("错误: 图片异常")},
    };
    for (const auto& [paths, status] : refused) {
        EXPECT_FALSE(Drop(paths)) << status;
        EXPECT_EQ(Status(), status);
        EXPECT_TRUE(dialog->CurrentImage().IsSameAs(taken)) << status;
    }
    EXPECT_TRUE(Drop({Write("photo.bmp", Fixture("photo.bmp"))}));
    EXPECT_EQ(Status(), _("拖入成功"));
    // A new accepted drop replaces the picture.
    EXPECT_FALSE(dialog->CurrentImage().IsSameAs(taken));
}

namespace {

// Where a control's contents are on the screen, in screen pixels.
wxRect ScreenClientRect(const wxWindow* window) {
    // The client origin in screen coordinates plus the client size, leaving out borders.
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

// Pixels of the error colour's hue: red well above green and blue, as the red text's glyphs and
// their anti-aliased edges show it.
int ReddishPixels(const wxImage& shot) {
    int count = 0;
    for (int y = 0; y < shot.GetHeight(); ++y) {
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const int r = shot.GetRed(x, y);
            // Red must beat green and blue each by more than 60; e.g. (200, 100, 100) counts and
            // (150, 100, 100) does not.
            if (r - shot.GetGreen(x, y) > 60 && r - shot.GetBlue(x, y) > 60) ++count;
        }
    }
    return count;
}

}  // namespace

// What the user sees: the dropped picture fills the thumbnail from its top-left corner with its
// longer side, and an error turns the status text red also in English, where it does not hold
// the Chinese word for error.
TEST_F(OCRDialogTest, TheScreenShowsTheThumbnailAndRedErrorsInEnglish) {
    const ScopedLanguage english("en_US.UTF-8");
    // Twice as wide as high, so once it fills the thumbnail's width it is w / 2 tall; e.g. in a
    // thumbnail 200 wide, blue reaches y = 99.
    wxImage wide(64, 32);
    wide.SetRGB(wxRect(0, 0, 64, 32), 0, 0, 255);
    const wxString widePath = programFolder.Path() + "/wide.png";
    ASSERT_TRUE(wide.SaveFile(widePath, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(Drop({widePath}));
    const wxWindow* thumbnail = wxWindow::FindWindowByName("thumbnail", dialog);
    const wxRect area = ScreenClientRect(thumbnail);
    const auto blue = [](const wxImage& shot, int x, int y) {
        return shot.GetRed(x, y) == 0 && shot.GetGreen(x, y) == 0 && shot.GetBlue(x, y) == 255;
    };
    wxImage shot;
    EXPECT_TRUE(WaitFor([&] {
        shot = ScreenPixels(area);
        // Polls until the corner is blue, i.e. the thumbnail has been painted.
        return shot.IsOk() && blue(shot, 2, 2);
    }));
    ASSERT_TRUE(shot.IsOk());
    const int w = area.width;
    const int half = w / 2;
    for (const wxPoint& inside : {wxPoint(2, 2), wxPoint(w - 3, 2), wxPoint(w - 3, half - 3)}) {
        EXPECT_TRUE(blue(shot, inside.x, inside.y)) << inside.x << "," << inside.y;
    }
    // Three pixels below the picture's bottom and in the far bottom corner there is no blue.
    for (const wxPoint& outside : {wxPoint(2, half + 3), wxPoint(w - 3, area.height - 3)}) {
        EXPECT_FALSE(blue(shot, outside.x, outside.y)) << outside.x << "," << outside.y;
    }

    const wxWindow* status = Find<wxStaticText>("status");
    const auto statusShot = [&] {
        // Events run first so the label's new colour is painted before the capture.
        PumpEvents(100);
        return ScreenPixels(ScreenClientRect(status));
    };
    // This dialog refuses webp, which gives an error status.
    EXPECT_FALSE(Drop({Write("photo.webp", Fixture("photo.webp"))}));
    EXPECT_TRUE(Status().StartsWith("Error"));
    EXPECT_TRUE(WaitFor([&] { return ReddishPixels(statusShot()) > 20; }));
    ASSERT_TRUE(Drop({widePath}));
    EXPECT_EQ(Status(), "Drag in succeeded");
    // A success message in the same label leaves no red.
    EXPECT_TRUE(WaitFor([&] { return ReddishPixels(statusShot()) == 0; }));
}

// Both lines come back exactly, from the overlay through the engine to the text box, the log
// and the clipboard.
TEST_F(OCRDialogTest, RecognisesScreenTextOfBothLanguagesOffline) {
    struct Line {
        const char* text;
        wxPoint at;
    };
    // Both pictures stand at x = 40, left of the dialog, at different heights.
    const Line lines[] = {{kEnglishLine, wxPoint(40, 120)}, {kChineseLine, wxPoint(40, 320)}};
    StandClearOfThePictures();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        const wxString text = wxString::FromUTF8(line.text);
        PictureWindow* window = new PictureWindow(TextPicture(text), line.at);
        SelectOnOverlay(window->ScreenRect());
        // The picture's window goes once the capture is taken; recognition works on the captured
        // image.
        window->Destroy();
        ASSERT_TRUE(dialog->CurrentImage().IsOk());
        // The capture has exactly the window's screen size.
        EXPECT_EQ(dialog->CurrentImage().GetSize(), window->ScreenRect().GetSize());

        RecogniseAndWait();
        EXPECT_EQ(Status(), _("识别成功"));
        // One trailing newline per recognised line.
        EXPECT_EQ(Text(), text + "\n");
        EXPECT_EQ(dialog->RecognisedText(), text + "\n");
        EXPECT_TRUE(Enabled("copy"));
        EXPECT_TRUE(Enabled("recognize"));
    }

    // Two records, each with its date, its own picture and its line.
    std::vector<std::string> names;
    std::vector<std::string> texts;
    const std::string log = Log();
    for (const LogRecord& record : LogRecords(log)) {
        wxDateTime when;
        wxString::const_iterator end;
        // The date must fill the whole line: end must reach the string's end, so trailing text
        // fails.
        EXPECT_TRUE(when.ParseFormat(record.when, "%Y-%m-%d %H:%M:%S", &end) &&
                    end == record.when.end())
            << record.when;
        EXPECT_TRUE(record.name.Matches("Image_*.png")) << record.name;
        names.emplace_back(record.name.utf8_str());
        texts.emplace_back(record.text.utf8_str());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{std::string(kEnglishLine) + "\n",
                                                std::string(kChineseLine) + "\n"}))
        << log;
    ASSERT_EQ(names.size(), 2u) << log;
    // Each recognition saved its own picture under its own name.
    EXPECT_NE(names[0], names[1]);
    for (const std::string& name : names) {
        EXPECT_TRUE(wxFileName::FileExists(OcrFolder() + "/OCRImages/" + name)) << name;
    }
    // Exactly two pictures, so nothing else was saved there.
    EXPECT_EQ(SavedPictures(OcrFolder()), 2u);

    Click("copy");
    EXPECT_EQ(Status(), _("复制到剪切板"));
    // Copy takes the last result, the Chinese line.
    EXPECT_EQ(ClipboardText(), std::string(kChineseLine) + "\n");
}

// The border's One-click captures through the border and recognises in one step.
TEST_F(OCRDialogTest, OneClickCapturesTheBordersAreaAndRecognisesIt) {
    const wxString text = wxString::FromUTF8(kEnglishLine);
    PictureWindow* window = new PictureWindow(TextPicture(text), wxPoint(40, 600));
    StandClearOfThePictures();
    Click("adjust");
    ASSERT_NE(dialog->Border(), nullptr);
    const wxRect rect = window->ScreenRect();
    // The border is set over the picture by hand and its moved event is sent as the border would,
    // so the dialog reads the new place and shows its coordinates.
    dialog->Border()->SetSize(rect.GetSize());
    dialog->Border()->Move(rect.GetPosition());
    wxCommandEvent moved(EVT_BORDER_MOVED, dialog->Border()->GetId());
    moved.SetEventObject(dialog->Border());
    dialog->ProcessWindowEvent(moved);
    EXPECT_EQ(Status(), CoordinatesText(rect.x, rect.y, rect.width, rect.height));
    // Gives the moved border time to settle on the screen before One-click captures through it.
    PumpEvents(200);

    Press("one_click");
    // One-click stays disabled while recognition runs.
    EXPECT_FALSE(Enabled("one_click"));
    EXPECT_TRUE(WaitFor([this] { return !dialog->IsRecognising(); }, 60000));
    PumpEvents(50);
    EXPECT_EQ(Status(), _("识别成功"));
    EXPECT_EQ(Text(), text + "\n");
    EXPECT_TRUE(Enabled("one_click"));
    window->Destroy();
}

namespace {

// Each button's label within the button at the font the window gave it.
::testing::AssertionResult LabelsFit(OCRDialog* window) {
    for (const char* name : {"select", "adjust", "recognize", "one_click", "log", "copy"}) {
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(name, window));
        if (!button) return ::testing::AssertionFailure() << "no button " << name;
        // Measured in the button's own font; the label fits when it leaves at least 4 px, e.g. a
        // 60 px label needs a client width of 64 or more.
        const int text = button->GetTextExtent(button->GetLabel()).x;
        if (text > button->GetClientSize().x - 4) {
            return ::testing::AssertionFailure()
                   << name << " \"" << button->GetLabel() << "\" is " << text << " wide in "
                   << button->GetClientSize().x;
        }
    }
    return ::testing::AssertionSuccess();
}

// The window in each language with a recognised picture, as on the screenshots: what the user
// reads fits, and the text is there. PICTARO_SCREENSHOT_DIR keeps a screenshot of each.
void ShowInBothLanguages(const char* desktop) {
    // A program folder of its own, because the HiDPI test has no fixture.
    const ScopedProgramFolder folder;
    const wxString picture = wxString::FromUTF8(folder.Path() + "/lines.png");
    const wxString lines =
        wxString::FromUTF8(kEnglishLine) + "\n" + wxString::FromUTF8(kChineseLine) + "\n";
    for (const char* lang : {"en_US.UTF-8", "zh_CN.UTF-8"}) {
        SCOPED_TRACE(lang);
        ScopedLanguage language(lang);
        wxImage both = TextPicture(wxString::FromUTF8(kEnglishLine));
        const wxImage second = TextPicture(wxString::FromUTF8(kChineseLine));
        const int top = both.GetHeight();
        // The canvas grows to the wider width and the summed height, filled white, and the second
        // line goes under the first at y = top.
        both.Resize(wxSize(std::max(both.GetWidth(), second.GetWidth()), top + second.GetHeight()),
                    wxPoint(0, 0), 255, 255, 255);
        both.Paste(second, 0, top);
        ASSERT_TRUE(both.SaveFile(picture, wxBITMAP_TYPE_PNG));

        // A fresh window per language, so its labels are built in that language; stay-on-top keeps
        // it above others for the screenshot.
        auto* window = new OCRDialog(wxGetApp().Config(), nullptr, wxID_ANY, _("文字识别 OCR"),
                                     wxDefaultPosition, wxSize(512, 460),
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP);
        window->Show();
        WaitFor([&] { return window->IsShownOnScreen(); });
        auto* target = dynamic_cast<wxFileDropTarget*>(
            wxWindow::FindWindowByName("thumbnail", window)->GetDropTarget());
        wxArrayString files;
        files.Add(picture);
        ASSERT_TRUE(target->OnDropFiles(5, 5, files));
        auto* recognise = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("recognize", window));
        wxCommandEvent click(wxEVT_BUTTON, recognise->GetId());
        click.SetEventObject(recognise);
        recognise->ProcessWindowEvent(click);
        EXPECT_TRUE(WaitFor([&] { return !window->IsRecognising(); }, 60000));
        PumpEvents(300);
        // Both lines in order, each ending with a newline.
        EXPECT_EQ(window->RecognisedText(), lines);
        // After recognising, the button shows its normal label again, translated.
        EXPECT_EQ(recognise->GetLabel(), _("识别"));
        EXPECT_TRUE(LabelsFit(window));
        const char* shots = std::getenv("PICTARO_SCREENSHOT_DIR");
        // A screenshot only when the variable is set and not empty; the file name carries the
        // desktop and language.
        if (shots && *shots) {
            RunProcess({"import", "-window", "root",
                        std::string(shots) + "/ocr-" + desktop + "-" + lang + ".png"});
        }
        window->Destroy();
        // Lets the destroyed window go before the next language.
        PumpEvents(50);
    }
}

}  // namespace

TEST_F(OCRDialogTest, ShowsInBothLanguagesWithEveryLabelFitting) {
    // The fixture's main window and dialog go first, so only the windows made here are on screen.
    driver.reset();
    ShowInBothLanguages("standard");
}

TEST(HiDpiOCRDialogTest, ShowsInBothLanguagesWithEveryLabelFitting) {
    SKIP_UNLESS_DESKTOP("hidpi");
    ShowInBothLanguages("hidpi");
}
