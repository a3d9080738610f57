#pragma once
// Drives the database-values wizard as a user does: the data-link dialog filled and confirmed, list
// items clicked and double-clicked, the wizard's own buttons pressed.

#include "dialog/getdbwizardsheet.h"

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class CDataLink;
class QListWidget;

struct WizardRun {
    int nResult = -1;
    bool bShown = false; // whether the wizard's window appeared
};

// Runs the wizard into lstValues; link fills the data-link dialog, drive (when given) works the wizard
// and is expected to close it. Without drive a wizard that shows is cancelled at once.
WizardRun RunWizard(std::vector<std::string>& lstValues, const std::function<void(CDataLink*)>& link,
                    const std::function<void(CGetDBWizardSheet*)>& drive = {});

QListWidget* TableList(CGetDBWizardSheet* pSheet);
QListWidget* FieldList(CGetDBWizardSheet* pSheet);
QStringList Items(const QListWidget* pList);
QString Selected(const QListWidget* pList);
void ClickItem(QListWidget* pList, const QString& strText);
void DoubleClickItem(QListWidget* pList, const QString& strText);
void Press(CGetDBWizardSheet* pSheet, QWizard::WizardButton which);
// Whether the button shows and can be pressed.
bool Offers(CGetDBWizardSheet* pSheet, QWizard::WizardButton which);
