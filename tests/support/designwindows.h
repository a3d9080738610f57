#pragma once
// The windows that edit a design -- the five dialog bars and the tool box -- in the running program, driven
// as a user drives them: a fixture with one document of a known design whose rebuilds are counted, what a
// user does to a combo box or a button, and the database item ended in the wizard as a user ends it.
//
//     TEST_F(MyBars, ...) { Type(Box(BarCode(), 1004), "B"); EXPECT_EQ(counter.nRebuilds, 1); }

#include "framework/view.h"
#include "labelsettings.h"
#include "support/appharness.h"
#include "support/sqlitefile.h"

#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CBarCodeDlg;
class CField1Dlg;
class CField2Dlg;
class CFontDlg;
class CPaperRebarDlg;
class CTavolinDoc;
class CWnd;
class QAbstractButton;
class QComboBox;

using Strings = std::vector<std::string>;

// Counts the rebuilds of its document: the last update of the views of each one.
class RebuildCounter : public CView {
public:
    void OnUpdate(CView*, LPARAM, CObject*) override;
    void OnDraw(CDC*) override {}
    int nRebuilds = 0;
};

// Fails the test when any modal window opens while it lives, and closes that window.
class NoModalWindow {
public:
    NoModalWindow();

private:
    QTimer m_timer;
};

// The control of that id in a bar or the tool box (a failure when there is none of the kind).
QComboBox* Box(CWnd& wnd, int nID);
QAbstractButton* Button(CWnd& wnd, int nID);
QStringList ItemTexts(const QComboBox* pBox);
// The box lists every label stock of the database, sorted, each line with the ID of its own row.
void ExpectEveryLabelStock(const QComboBox* pBox);

// The box shows the whole text: an edit field without scrolling it, a list as its chosen item without
// cutting it (font metrics of the box's own font). The text stays in an edit field afterwards.
void ExpectShowsWhole(QComboBox* pBox, const QString& strText);
// Every label stock of the catalogue as the lists show it: brand, a hyphen and label number.
QStringList CatalogueLabelNames();

// Opens the list and clicks the item of that text.
void ChooseItem(QComboBox* pBox, const QString& strText);
// Typed at the end of what the box shows.
void Type(QComboBox* pBox, const QString& strText);
// Erased with Backspace from the end.
void Clear(QComboBox* pBox);
void SelectAll(QComboBox* pBox);
// Everything selected, then typed over.
void Retype(QComboBox* pBox, const QString& strText);
// Everything selected, then the clipboard pasted over it with Ctrl+V.
void Paste(QComboBox* pBox, const QString& strText);
void Click(QAbstractButton* pButton);

class DesignWindowsTest : public ::testing::Test {
protected:
    // The settings file the program starts with.
    explicit DesignWindowsTest(const std::string& strIni = {});

    // Value "A0001" without increment, 3 labels, user texts "first" and "second"; the rest the defaults.
    static CLabelSettings Design();

    void SetUp() override;
    void TearDown() override;

    // A document of that design, pushed into the bars and the tool box as a new or opened document is,
    // and unmodified.
    void Open(const CLabelSettings& design);
    void Push();
    // The document takes imported lists (an import of an earlier session, or from the Import command).
    void Import(const Strings& lstValues, const Strings& lstTexts);

    // A "1" typed into the box, then Return and Enter: no item added, nothing rebuilt, the text kept.
    void ExpectEnterAddsNoItem(QComboBox* pBox);

    // The document's window closed through its close box, answering No to a save question; the document
    // is gone afterwards.
    void CloseWithTheCloseBox();
    // The three value histories of the settings file: barcode values, user texts 1 and 2.
    static std::vector<Strings> Histories();

    // Each character Windows-1252 cannot hold (kNonAnsiCharacters), typed at the end of what the box
    // shows, is refused with the message that names it: the box shows its text again, the design's text
    // (read by designText) stays as it was, and nothing is rebuilt. Characters it holds (ü, €, “ ”) are
    // then typed and kept, as Windows-1252 bytes.
    void ExpectNonAnsiRefused(QComboBox* pBox, const std::function<std::string()>& designText);

    // The values and user texts 2 of the labels on the sheet.
    Strings Values() const;
    Strings UserTexts2() const;

    enum class End { NoDataSource, CancelOnTables, CancelOnFields, FinishOnBlank, Finish };
    // "*From DataBase*" chosen in pBox and the wizard ended so, on a table "codes" with the values "111",
    // "222", "333" in field "v" and the texts "first", "second", "third" in field "w" (or on a table
    // "blank" without rows).
    void ChooseFromDataBase(QComboBox* pBox, End end, const QString& strField = "v");

public:
    CBarCodeDlg& BarCode() const;
    CPaperRebarDlg& Paper() const;
    CField1Dlg& Field1() const;
    CField2Dlg& Field2() const;
    CFontDlg& Font() const;

protected:
    static bool Enabled(CWnd& wnd, int nID);

    AppHarness app;
    CTavolinDoc* doc = nullptr;
    RebuildCounter counter;
    SqliteFile m_file;
};
