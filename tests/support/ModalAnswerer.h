#pragma once

#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

// Answers every modal dialog at once with the given answer and remembers its message.
class ModalAnswerer : public wxModalDialogHook {
public:
    explicit ModalAnswerer(int answer = wxID_OK) : m_answer(answer) { Register(); }
    ~ModalAnswerer() override { Unregister(); }
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        messages.push_back(box ? box->GetMessage() : wxString());
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};
