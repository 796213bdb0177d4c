#include "framework/ActionBar.h"
#include "screens/library/LibraryFixture.h"

namespace {

class LibraryScreenshots : public LibraryFixture {
 protected:
  // My Movies with titles on the device and in the library, then in delete
  // mode; My Rentals and My TV Shows.
  void shootIn(bool asPhone) {
    const QString form = asPhone ? "phone" : "tablet";
    begin(asPhone);
    addMovieRow("WD-1001", "A Home Movie", true, QColor(0x7a, 0x4a, 0x1e));
    addMovieRow("SONY-1005", "The Broken Kingdom", true, QColor(0x1e, 0x4a, 0x7a));
    addShowRow("PARA-3001", "Northern Lights");
    openAndAnswer(ViewsUtils::INDEX_MY_MOVIE, kMovieList);
    ASSERT_EQ(shownVendors(), QStringList({"WD-1001", "SONY-1005", "FOX-1002", "RS-1004", "UNI-1006"}));
    // Posters are wide as the list's columns (three on phones, five on tablets).
    const int columns = asPhone ? 3 : 5;
    Core_Access_Movie_ItemRender* first = tileAt(0);
    Core_Access_Movie_ItemRender* library = tileAt(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(library, nullptr);
    const int gap = asPhone ? 10 : 15;
    EXPECT_EQ(first->iconSize().width(), (list()->width() - 20 - gap * (columns - 1)) / columns);
    EXPECT_EQ(first->iconSize().height(), int(std::ceil(first->iconSize().width() * 1.42)));
    EXPECT_EQ(library->geometry().top(), first->geometry().top());
    // The screen's bottom padding under the last row, the list's own on the other sides.
    EXPECT_EQ(list()->listLayout()->padding.bottom, 20);
    EXPECT_EQ(list()->listLayout()->padding.top, 10);
    // The toggle is first in the action bar and shown there.
    QPushButton* toggle = myMovies()->toggleDeleteButton();
    EXPECT_EQ(myMovies()->actionContent().first(), toggle);
    EXPECT_TRUE(toggle->isVisible());
    if (asPhone) {
      EXPECT_LT(toggle->geometry().right(), myMovies()->searchButton()->geometry().left());
      EXPECT_LT(toggle->mapTo(app.get(), QPoint()).y() + toggle->height(),
                list()->mapTo(app.get(), QPoint()).y() + 1);
    }
    // The library tile's Download button under its poster, inside the tile.
    const QRect download = library->controlButton()->geometry();
    EXPECT_EQ(download.top(), library->iconSize().height() + 5);
    EXPECT_LE(download.bottom(), library->height() - 1);
    screenshot("library-my-movies-" + form + ".png");

    myMovies()->toggleDeleteButton()->click();
    settleList();
    ASSERT_TRUE(first->getDeletedMode());
    const QRect control = first->controlButton()->geometry();
    EXPECT_EQ(control.topRight(), QPoint(first->iconSize().width() - 1, 0));
    EXPECT_TRUE(first->controlButton()->isVisible());
    screenshot("library-my-movies-delete-mode-" + form + ".png");

    openAndAnswer(ViewsUtils::INDEX_MY_RENTAL, kMovieList);
    ASSERT_EQ(shown().size(), 2);
    auto* rental = tileAt<Core_Access_Rental_ItemRender>(1);
    ASSERT_NE(rental, nullptr);
    EXPECT_EQ(rental->labelDisplay()->geometry().top(), rental->iconSize().height() + 6);
    EXPECT_EQ(rental->labelDisplay()->width(), rental->iconSize().width());
    screenshot("library-my-rentals-" + form + ".png");

    openAndAnswer(ViewsUtils::INDEX_MY_TV_SHOW, kShowList);
    ASSERT_EQ(shownVendors(), QStringList({"PARA-3001"}));
    screenshot("library-my-tv-shows-" + form + ".png");
  }
};

}  // namespace

TEST_F(LibraryScreenshots, Tablet) {
  shootIn(false);
}

TEST_F(LibraryScreenshots, Phone) {
  shootIn(true);
}
