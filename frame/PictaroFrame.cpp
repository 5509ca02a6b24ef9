#include "frame/PictaroFrame.h"

#include <wx/menu.h>

#include "app/Translate.h"
#include "app/PictaroApp.h"
#include "resources/ResourceImages.h"

PictaroFrame::PictaroFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, title, pos, size, wxCAPTION | wxCLOSE_BOX | wxTAB_TRAVERSAL, "frame") {
    BuildMenus();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, &PictaroFrame::OnClose, this);
    SetIcons(LoadProgramIcons());
}

void PictaroFrame::BuildMenus() {
    auto* file = new wxMenu;
    m_userItem = file->Append(wxID_ANY, _("用户"));
    auto* edit = new wxMenu;
    edit->Append(wxID_ANY, _("载入选框"));
    m_undoItem = edit->Append(wxID_ANY, _("撤销"));
    edit->AppendSeparator();
    m_squareItem = edit->AppendCheckItem(wxID_ANY, _("正方模式"));
    m_horizontalItem = edit->AppendCheckItem(wxID_ANY, _("横长模式"));
    m_verticalItem = edit->AppendCheckItem(wxID_ANY, _("竖长模式"));
    edit->AppendSeparator();
    edit->Append(wxID_ANY, _("设置"));
    edit->Append(wxID_ANY, _("重置/修复"));
    auto* tools = new wxMenu;
    tools->Append(wxID_ANY, _("导出位置"));
    tools->AppendSeparator();
    m_editImageItem = tools->Append(wxID_ANY, _("编辑图片"));
    tools->Append(wxID_ANY, _("多重导出"));
    auto* help = new wxMenu;
    help->Append(wxID_HELP, _("帮助"));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, _("关于"));

    auto* bar = new wxMenuBar;
    bar->Append(file, _("文件"));
    bar->Append(edit, _("编辑"));
    bar->Append(tools, _("工具"));
    bar->Append(help, _("帮助"));
    SetMenuBar(bar);
    m_userItem->Enable(false);
    m_undoItem->Enable(false);
}

void PictaroFrame::OnClose(wxCloseEvent&) {
    PictaroConfig& config = wxGetApp().Config();
    if (!m_selection.IsEmpty()) config.cropRect = m_selection;
    config.SaveCropRect();
    Destroy();
}

PictaroFrame::~PictaroFrame() = default;

void PictaroFrame::ShowStatus(const wxString& text) { SetStatusText(text); }

void PictaroFrame::ShowWorkingImage() {}

void PictaroFrame::AcceptNewPicture(const wxBitmap& picture) { m_workingImage = picture; }

void PictaroFrame::RequestRedraw() {}
