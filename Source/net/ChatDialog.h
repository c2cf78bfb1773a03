// The chat of a network game in the front end: a small window over the screens with the last ten lines and a line
// to type into. Every line, typed here or received, is shown as plain text.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

constexpr int CHAT_LINES = 10;
constexpr int CHAT_INPUT_CHARS = 70;

/// The last ten lines, oldest first once they wrap.
class ChatLines {
public:
    struct Line {
        std::string text;
        bool bRemote = false;
        COLORREF color = 0; ///< Set by InOrder.
    };

    void Add(std::string_view text, bool bRemote);

    /// Oldest first; lines never used are left out. The other player's lines are red, this player's blue, a lighter
    /// blue for those that have wrapped round to the start of the ten.
    std::vector<Line> InOrder() const;

private:
    std::array<Line, CHAT_LINES> ring;
    std::array<bool, CHAT_LINES> abUsed{};
    int iNext = 0;
};

class CChat_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_SEND = 1074, IDC_LINES = 1075, IDC_INPUT = 1076 };

    CChat_Dialog();
    ~CChat_Dialog() override;

    void AddLine(std::string_view text, bool bRemote);
    void ToggleVisible();

    void OnOK() override { OnSend(); }
    void OnCancel() override {}

private:
    void OnInitDialog() override;
    void OnSend();
    void ShowLines();

    ChatLines lines;
};

/// Centred along the bottom of the screens.
constexpr int CHAT_ALIGN_FLAGS = 11;

/// Opens the chat over the front end of a network game, once; the session routes its lines to it. Nothing during the
/// 3D game, where the strip along the bottom takes its place.
void Shell_OpenChatDialog();
