#pragma once
// The About box: the program's icon, name and version, a notice, and two links (the web site and the mail
// address) that open with the desktop's handler under the hand cursor.

#include "framework/dialog.h"

#include <memory>

class CStaticLink;

namespace Ui {
class CAboutDlg;
}

// Where the two links lead.
inline constexpr const char* kAboutWebLink = "https://www.quorvane.example/pelmora/";
inline constexpr const char* kAboutMailLink = "mailto:support@quorvane.example";

class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
    ~CAboutDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CStaticLink* m_wndLink1 = nullptr; // 1084: the web site
    CStaticLink* m_wndLink2 = nullptr; // 1085: the mail address

private:
    std::unique_ptr<Ui::CAboutDlg> m_pUi;
};
