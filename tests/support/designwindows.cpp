/*
 * Drives the design-editing bars of the running program with simulated keys and mouse clicks, then
 * compares what the boxes show with what the document holds. The free functions each act on a box
 * or button, and the DesignWindowsTest methods combine them with the document in doc and the
 * rebuilds seen by counter. SetUp opens that document, so a test body starts with the bars filled
 * and the counter attached. Checks on the counter set it to zero right before the input they
 * measure, because typing beforehand may have raised it.
 */
#include "support/designwindows.h"

#include "dialog/getdbwizardsheet.h"
#include "childfrm.h"
#include "mainfrm.h"
#include "platform/codepage.h"
#include "platform/datalink.h"
#include "store/inifile.h"
#include "store/paperdatabase.h"
#include "support/datalinkform.h"
#include "support/messagerecorder.h"
#include "support/typing.h"
#include "support/whenmodal.h"
#include "support/wizarddriver.h"
#include "tavolindoc.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QTest>

#include <map>

void RebuildCounter::OnUpdate(CView*, LPARAM, CObject*)
{
    // Updates that arrive while labels are still to come are skipped, so a rebuild that updates
    // the views in portions counts once. The cast gives null for a missing document or one of
    // another class, and nothing is counted then.
    if (auto* pDoc = dynamic_cast<CTavolinDoc*>(GetDocument()); pDoc && !pDoc->HasLabelsToCome())
        ++nRebuilds;
}

NoModalWindow::NoModalWindow()
{
    // A modal window runs its own event loop, which still delivers this timer while the test is
    // blocked inside the call that opened the window. Closing it lets that call return, so the
    // test reports a failure instead of hanging.
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window opened: " << pModal->metaObject()->className();
            pModal->close();
        }
    });
    m_timer.start(20);
}

QComboBox* Box(CWnd& wnd, int nID)
{
    // The cast gives null for a missing control and for one of another class. EXPECT does not stop
    // the test, so the null reaches the caller after the failure is recorded.
    auto* pBox = qobject_cast<QComboBox*>(wnd.GetDlgItem(nID));
    EXPECT_NE(pBox, nullptr) << nID;
    return pBox;
}

QAbstractButton* Button(CWnd& wnd, int nID)
{
    auto* pButton = qobject_cast<QAbstractButton*>(wnd.GetDlgItem(nID));
    EXPECT_NE(pButton, nullptr) << nID;
    return pButton;
}

QStringList ItemTexts(const QComboBox* pBox)
{
    QStringList items;
    for (int i = 0; i < pBox->count(); ++i)
        items << pBox->itemText(i);
    return items;
}

void ExpectEveryLabelStock(const QComboBox* pBox)
{
    std::map<int, std::string> mapLabels;
    CPaperDatabase().LoadLabelNames(mapLabels, std::string(), -1);
    // Equal counts, with each item's ID looked up in the map below, tie the list to the map in
    // both directions as long as no ID repeats.
    ASSERT_EQ(pBox->count(), int(mapLabels.size()));
    // Without a lower bound an empty box and an empty map would pass, since the loop would not
    // run.
    ASSERT_GT(pBox->count(), 10);
    for (int i = 0; i < pBox->count(); ++i) {
        const int nID = pBox->itemData(i).toInt();
        // Checked before mapLabels[nID], which would insert an empty name for an unknown ID.
        ASSERT_EQ(mapLabels.count(nID), 1u) << i;
        EXPECT_EQ(ToAnsi(pBox->itemText(i)), mapLabels[nID]);
        if (i > 0) {
            EXPECT_LE(pBox->itemText(i - 1).compare(pBox->itemText(i), Qt::CaseInsensitive), 0) << i;
        }
    }
}

void ExpectShowsWhole(QComboBox* pBox, const QString& strText)
{
    const std::string strName = pBox->objectName().toStdString() + " '" + strText.toStdString() + "'";
    const int nAdvance = QFontMetrics(pBox->font()).horizontalAdvance(strText);
    if (QLineEdit* pEdit = pBox->lineEdit()) {
        // An edit scrolls a text it cannot show whole to keep the cursor in sight: with the cursor at the
        // end and then at the start, a text that fits lies between them.
        // (It works out the scrolling as it paints.)
        pEdit->setText(strText);
        pEdit->setCursorPosition(int(strText.size()));
        // Painted at once, not queued, so the scrolling is up to date before the cursor rectangle
        // is read.
        pEdit->repaint();
        const QRect end = pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        pEdit->setCursorPosition(0);
        pEdit->repaint();
        const QRect start = pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Taking the difference cancels the left margin. A text 120 pixels wide in an edit that
        // shows 80 scrolls, so the two cursor positions lie only about 80 apart and the check
        // fails.
        EXPECT_GE(end.center().x() - start.center().x(), nAdvance) << strName;
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(pBox);
    option.editable = false;
    option.frame = pBox->hasFrame();
    // The edit field leaves out the frame and the arrow, which is why the option has to carry the
    // box's own frame setting. A field 100 pixels wide leaves 98 for the text.
    const QRect field = pBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, pBox);
    // The style draws the chosen item's text one pixel inside the field on either side, clipped to it.
    EXPECT_GE(field.width() - 2, nAdvance) << strName;
}

QStringList CatalogueLabelNames()
{
    std::map<int, std::string> mapLabels;
    CPaperDatabase().LoadLabelNames(mapLabels, std::string(), -1);
    QStringList names;
    // The map runs by ascending ID, so the names come in that order and not sorted by text as in
    // the lists.
    for (const auto& [nID, strName] : mapLabels)
        names << FromAnsi(strName);
    return names;
}

void ChooseItem(QComboBox* pBox, const QString& strText)
{
    const int nIndex = pBox->findText(strText, Qt::MatchExactly);
    ASSERT_GE(nIndex, 0) << strText.toStdString();
    // The list has to be open before its rows have a place on the screen to click.
    pBox->showPopup();
    QAbstractItemView* pView = pBox->view();
    const QModelIndex index = pBox->model()->index(nIndex, pBox->modelColumn());
    // A row outside the visible part would put the click outside the viewport; visualRect is in
    // viewport coordinates, so the click goes there too.
    pView->scrollTo(index);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, pView->visualRect(index).center());
}

void Type(QComboBox* pBox, const QString& strText)
{
    pBox->setFocus();
    // End drops a selection and moves the cursor behind the text; otherwise the typing could
    // replace what is there.
    QTest::keyClick(pBox, Qt::Key_End);
    TypeText(pBox, strText);
}

void Clear(QComboBox* pBox)
{
    pBox->setFocus();
    QTest::keyClick(pBox, Qt::Key_End);
    // Needs an editable box, as the loop ends only once the text is empty. The box passes through
    // every shorter text on the way.
    while (!pBox->currentText().isEmpty())
        QTest::keyClick(pBox, Qt::Key_Backspace);
}

void SelectAll(QComboBox* pBox)
{
    pBox->setFocus();
    QTest::keyClick(pBox, Qt::Key_Home);
    QTest::keyClick(pBox, Qt::Key_End, Qt::ShiftModifier);
}

void Retype(QComboBox* pBox, const QString& strText)
{
    // The first key replaces the whole selection, so the text does not pass through empty: "A0001"
    // retyped as "B2" shows "B", then "B2".
    SelectAll(pBox);
    QTest::keyClicks(pBox, strText);
}

void Paste(QComboBox* pBox, const QString& strText)
{
    QGuiApplication::clipboard()->setText(strText);
    SelectAll(pBox);
    // The text arrives as a single edit, where typing makes one for each character.
    QTest::keyClick(pBox, Qt::Key_V, Qt::ControlModifier);
}

void Click(QAbstractButton* pButton) { QTest::mouseClick(pButton, Qt::LeftButton); }

DesignWindowsTest::DesignWindowsTest(const std::string& strIni)
    : app(QSize(1024, 768), strIni),
      m_file({QStringLiteral("CREATE TABLE codes (v TEXT, w TEXT)"),
              QStringLiteral("INSERT INTO codes VALUES ('111', 'first')"),
              QStringLiteral("INSERT INTO codes VALUES ('222', 'second')"),
              QStringLiteral("INSERT INTO codes VALUES ('333', 'third')"), QStringLiteral("CREATE TABLE blank (v TEXT)")})
{
}

CLabelSettings DesignWindowsTest::Design()
{
    CLabelSettings s;
    s.strMsgValue = "A0001";
    s.nBarCodeInc = 0;
    s.nQuanlity = 3;
    s.strUserField1 = "first";
    s.strUserField2 = "second";
    return s;
}

void DesignWindowsTest::SetUp() { Open(Design()); }

void DesignWindowsTest::TearDown()
{
    // A test may have closed the document, so doc is only compared until it proves to be the
    // active one. The counter must leave the view list here because it is destroyed with the
    // fixture.
    if (doc != nullptr && app.ActiveDocument() == doc)
        doc->RemoveView(&counter);
}

void DesignWindowsTest::Open(const CLabelSettings& design)
{
    if (doc != nullptr && app.ActiveDocument() == doc)
        doc->RemoveView(&counter);
    doc = app.OpenDocument(design);
    // When SetUp is the caller, this fatal failure keeps the test body from running with a null
    // doc.
    ASSERT_NE(doc, nullptr);
    // The counter joins after the push, so updates caused by filling the bars do not reach it.
    Push();
    doc->AddView(&counter);
}

void DesignWindowsTest::Push()
{
    doc->UpdateBarsFromDoc();
    doc->SyncValueSourceControls();
    // Cleared after the bars are filled, so that a change made while filling them does not leave
    // the document modified.
    doc->SetModifiedFlag(FALSE);
    counter.nRebuilds = 0;
    app.Settle();
}

void DesignWindowsTest::Import(const Strings& lstValues, const Strings& lstTexts)
{
    // Each flag follows its list: values with an empty text list turn the first source on and the
    // second off. Lists and flags are set before the labels are created, which has to see them.
    doc->m_bBarCodeFromDB = lstValues.empty() ? FALSE : TRUE;
    doc->m_lstBarCodeValues = lstValues;
    doc->m_bUserField2FromDB = lstTexts.empty() ? FALSE : TRUE;
    doc->m_lstUserField2Values = lstTexts;
    doc->CreateBarCodes(FALSE);
    Push();
}

void DesignWindowsTest::ExpectEnterAddsNoItem(QComboBox* pBox)
{
    const int nItems = pBox->count();
    Type(pBox, "1");
    // Typing the "1" may rebuild the labels, so counting starts here. An editable QComboBox by
    // default inserts its text as an item on Return, which the item count would show.
    counter.nRebuilds = 0;
    QTest::keyClick(pBox, Qt::Key_Return);
    QTest::keyClick(pBox, Qt::Key_Enter);
    const std::string strName = pBox->objectName().toStdString();
    EXPECT_EQ(pBox->count(), nItems) << strName;
    EXPECT_EQ(counter.nRebuilds, 0) << strName;
    EXPECT_TRUE(pBox->currentText().endsWith("1")) << strName;
}

void DesignWindowsTest::ExpectNonAnsiRefused(QComboBox* pBox, const std::function<std::string()>& designText)
{
    const std::string strName = pBox->objectName().toStdString();
    const QString strShown = pBox->currentText();
    const std::string strDesign = designText();
    ASSERT_EQ(FromAnsi(strDesign), strShown) << strName;
    for (const QString& strCharacter : kNonAnsiCharacters) {
        const size_t nBoxes = app.Boxes().size();
        counter.nRebuilds = 0;
        // With "first" shown, the box goes to "firstx" and stays there when the character is
        // refused. The Backspace below brings back "first" for the next round.
        Type(pBox, QStringLiteral("x") + strCharacter);
        // A fatal check, because back() would otherwise read an older message or an empty list.
        ASSERT_EQ(app.Boxes().size(), nBoxes + 1) << strName;
        EXPECT_EQ(app.Boxes().back().text, NonAnsiRefusal(strCharacter)) << strName;
        EXPECT_EQ(app.Boxes().back().strCaption, "Pelmora");
        EXPECT_EQ(app.Boxes().back().nType, MB_OK | MB_ICONINFORMATION);
        // The 'x' typed before the character was kept; the character itself is not.
        EXPECT_EQ(pBox->currentText(), strShown + "x") << strName;
        EXPECT_EQ(FromAnsi(designText()), strShown + "x") << strName;
        EXPECT_EQ(counter.nRebuilds, 1) << strName << ": the 'x' alone";
        EXPECT_EQ(pBox->lineEdit()->cursorPosition(), pBox->currentText().size()) << strName;
        QTest::keyClick(pBox, Qt::Key_Backspace);
        ASSERT_EQ(FromAnsi(designText()), strShown) << strName;
    }
    // Pasted over the whole text, the same.
    const size_t nBoxes = app.Boxes().size();
    counter.nRebuilds = 0;
    // A paste is refused as a whole: the plain word "pasted" does not get in either, unlike the
    // typed 'x' above.
    Paste(pBox, QStringLiteral("pasted ") + kNonAnsiCharacters.back());
    ASSERT_EQ(app.Boxes().size(), nBoxes + 1) << strName;
    EXPECT_EQ(app.Boxes().back().text, NonAnsiRefusal(kNonAnsiCharacters.back())) << strName;
    EXPECT_EQ(pBox->currentText(), strShown) << strName;
    EXPECT_EQ(designText(), strDesign) << strName;
    EXPECT_EQ(counter.nRebuilds, 0) << strName;

    Type(pBox, kAnsiOutsideAscii);
    EXPECT_EQ(app.Boxes().size(), nBoxes + 1) << strName;
    // Compared as raw bytes, since the design holds one byte per character where UTF-8 would need
    // two or three.
    EXPECT_EQ(designText(), strDesign + "\xFC\x80\x93\x94") << strName;
}

void DesignWindowsTest::CloseWithTheCloseBox()
{
    // Detached while the document still exists; the null doc then makes TearDown skip its own
    // removal.
    doc->RemoveView(&counter);
    doc = nullptr;
    // Set before the close, which may ask its question before it returns.
    app.answer = IDNO;
    app.ActiveChildFrame()->close();
    app.Settle();
    EXPECT_EQ(app.ActiveChildFrame(), nullptr);
}

std::vector<Strings> DesignWindowsTest::Histories()
{
    CIniFile ini;
    std::vector<Strings> histories(3);
    ini.LoadBarCodeHistory(histories[0]);
    ini.LoadUserField1History(histories[1]);
    ini.LoadUserField2History(histories[2]);
    return histories;
}

Strings DesignWindowsTest::Values() const
{
    Strings values;
    for (const auto& code : doc->m_BarCodeList)
        values.push_back(code->strMsg);
    return values;
}

Strings DesignWindowsTest::UserTexts2() const
{
    Strings texts;
    for (const auto& code : doc->m_BarCodeList)
        texts.push_back(code->strUserField2);
    return texts;
}

void DesignWindowsTest::ChooseFromDataBase(QComboBox* pBox, End end, const QString& strField)
{
    const QString strPath = m_file.Path();
    // Both handlers are registered before ChooseItem, since the click may not return until the
    // modal windows are closed. No wizard handler is set up when the data source is cancelled.
    WhenModal<CDataLink>([strPath, end](CDataLink* p) {
        if (end == End::NoDataSource) {
            ClickCancel(p);
            return;
        }
        FillSqliteForm(p, strPath);
        ClickOk(p);
    });
    if (end != End::NoDataSource)
        WhenModal<CGetDBWizardSheet>([end, strField](CGetDBWizardSheet* p) {
            if (end == End::CancelOnTables) {
                Press(p, QWizard::CancelButton);
                return;
            }
            // The "blank" table has only the field "v", so FinishOnBlank needs strField left at
            // its default.
            ClickItem(TableList(p), end == End::FinishOnBlank ? "blank" : "codes");
            Press(p, QWizard::NextButton);
            ClickItem(FieldList(p), strField);
            Press(p, end == End::CancelOnFields ? QWizard::CancelButton : QWizard::FinishButton);
        });
    ChooseItem(pBox, "*From DataBase*");
    app.Settle();
}

CBarCodeDlg& DesignWindowsTest::BarCode() const { return app.Frame().m_wndBarCodeBar; }
CPaperRebarDlg& DesignWindowsTest::Paper() const { return app.Frame().m_wndPaperBar; }
CField1Dlg& DesignWindowsTest::Field1() const { return app.Frame().m_wndField1Bar; }
CField2Dlg& DesignWindowsTest::Field2() const { return app.Frame().m_wndField2Bar; }
CFontDlg& DesignWindowsTest::Font() const { return app.Frame().m_wndFontBar; }

// The control must exist: unlike Box and Button, this does not check the pointer.
bool DesignWindowsTest::Enabled(CWnd& wnd, int nID) { return wnd.GetDlgItem(nID)->isEnabled(); }
