#pragma once
// Limits what can be typed into a line edit, or into the edit part of a combo box, to the characters of a
// list (or, in exclude mode, to those not in it). Only typing is filtered: pasted text, text set by the
// program and keys that make no character pass, so a field can hold other characters, and Enter, Tab and
// Escape still reach the dialog.
//
// The edit stays the dialog's own widget (made by its layout); the mask is attached to it.

#include "platform/wintypes.h"

#include <QObject>
#include <QPointer>

#include <string>

class CDataExchange;
class QComboBox;
class QLineEdit;

class CMaskEdit : public QObject {
    Q_OBJECT
public:
    explicit CMaskEdit(const std::string& sMask = std::string(), BOOL bExclude = FALSE);
    ~CMaskEdit() override;

    // Filters what is typed into this edit from now on (and no longer into an edit attached before).
    // FALSE for a null edit.
    BOOL Attach(QLineEdit* pEdit);
    // The edit part of a combo box; FALSE for a box without one (a drop-down list).
    BOOL Attach(QComboBox* pComboBox);
    void Detach();
    QLineEdit* GetEdit() const;

    // Characters are compared as Windows-1252 bytes, exactly.
    void SetMask(const std::string& sMask, BOOL bExclude);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // TRUE when the typed character may reach the edit.
    BOOL OnChar(UINT nChar, BOOL bCtrl) const;
    // What of a committed input-method text may reach the edit.
    QString FilterText(const QString& strText) const;

    std::string m_sMask;
    BOOL m_bExclude;
    QPointer<QLineEdit> m_pEdit;
    // The combo box whose edit part m_pEdit is: the box has the focus and hands its keys to the edit.
    QPointer<QComboBox> m_pComboBox;
};

// Attaches the masked edit to the dialog's control of that id (a line edit, or a combo box with an edit
// part) at the first exchange, so that its filter is in place before the control is first used.
void DDX_Control(CDataExchange* pDX, int nIDC, CMaskEdit& rControl);
