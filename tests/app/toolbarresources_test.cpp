// The program's tool bars as the main frame loads them: their buttons' commands in order, and one
// colour picture of 16 x 16 for each button.
#include "resource.h"
#include "share/entoolbar.h"

#include "support/programresources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands for a gap between button groups: a separator answers GetItemID with 0, so the gaps are
// compared along with the commands.
constexpr UINT Separator = 0;

struct BarCase {
    UINT nIDResource;
    UINT nIDBitmap;
    // Separators count here, so this list can be longer than the number of pictures.
    std::vector<UINT> commands;
};

TEST(ToolBarResources, ButtonsInOrderWithOnePicturePerButton)
{
    // Has to come before the loop, which takes both the bars and their pictures from the program's
    // resources.
    LoadProgramResources();
    const BarCase cases[] = {
        {IDR_MAINFRAME, IDB_TOOLBAR,
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_ALL, Separator, ID_EDIT_COPY, ID_TOOLS_MOVE_PAGE,
          ID_TOOLS_ZOOM_IN, ID_TOOLS_ZOOM_OUT, ID_TOOLBAR_ZOOM, ID_TOOLS_ROTATE_LEFT, ID_TOOLS_ROTATE_RIGHT,
          ID_TOOLS_PAGE_SETTING, ID_TOOLS_OPTIONS, Separator, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, Separator,
          ID_APP_ABOUT}},
        {IDR_PAGEBAR, IDB_PAGEBAR, {ID_TOOLS_FIRST_PAGE, ID_TOOLS_PREV_PAGE, ID_TOOLS_NEXT_PAGE, ID_TOOLS_END_PAGE}},
    };
    for (const BarCase& c : cases) {
        CEnToolBar bar;
        ASSERT_TRUE(bar.LoadToolBar(c.nIDResource, c.nIDBitmap)) << c.nIDResource;
        std::vector<UINT> commands;
        for (int i = 0; i < bar.GetButtonCount(); i++)
            commands.push_back(bar.GetItemID(i));
        EXPECT_EQ(commands, c.commands) << c.nIDResource;
        // Separators have no picture: the main bar's 19 entries hold 3 of them, leaving 16
        // pictures and a strip of 256 x 16; the page bar's 4 buttons need 64 x 16.
        int nPictures = bar.GetButtonCount(TRUE);
        QImage strip(QStringLiteral(":/BITMAP/%1").arg(c.nIDBitmap));
        EXPECT_EQ(strip.size(), QSize(16 * nPictures, 16)) << c.nIDBitmap;
        EXPECT_EQ(strip.depth(), 32) << c.nIDBitmap; // a 24-bit picture, read as 32 bits
        // The bar's own ID names a second, 16-colour strip of equal size; a picture that fails to
        // load has size 0 x 0 and fails here.
        QImage own(QStringLiteral(":/BITMAP/%1").arg(c.nIDResource));
        EXPECT_EQ(own.size(), strip.size()) << c.nIDResource;
        EXPECT_EQ(own.format(), QImage::Format_Indexed8) << c.nIDResource;
        EXPECT_EQ(own.colorCount(), 16) << c.nIDResource;
        EXPECT_EQ(bar.GetDisabledImageList().size(), nPictures) << c.nIDResource;
    }
}

} // namespace
