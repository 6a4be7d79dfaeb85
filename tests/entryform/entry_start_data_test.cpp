// The start-up tells once which look-ups cannot work for want of their data.
#include "support/EntryFixture.h"

namespace {

using EntryStartData = EntryFixture;

TEST_F(EntryStartData, AMissingLookupFileIsNamedOnceAtStart) {
  ASSERT_TRUE(QFile::remove(path("ProgDB/OneKanjiFrigana.sdb")));
  TavimoMainFrm& w = openEntry();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].title, "Tavimo");
  EXPECT_EQ(msg().asked()[0].buttons, forms::vbOKOnly | forms::vbExclamation);
  EXPECT_TRUE(
      msg().asked()[0].prompt.contains(U(u"・漢字一字検索：OneKanjiFrigana.sdb（ファイルがありません）")));
  // The program goes on, and says it only once.
  w.Form_Activate();
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(EntryStartData, NothingIsSaidWhenEveryLookupHasItsData) {
  openEntry();
  EXPECT_TRUE(msg().asked().empty());
}

}  // namespace
