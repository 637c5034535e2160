// The help window as a reader uses it: every page the program carries opens
// with its own title, links are followed from the keyboard, Alt+Left goes
// back. With ZEPHORA_SCREENSHOT_DIR set it also saves the README's pictures
// of the help window.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "base/ui_services.hpp"
#include "desktop/ui_qt.hpp"

namespace zephora {
namespace {

// The page's own <title>, read from the resource, not through the browser.
QString TitleInResource(const QString& file) {
  QFile page(":/help/" + file);
  if (!page.open(QIODevice::ReadOnly)) {
    return {};
  }
  static const QRegularExpression kTitle("<title>([^<]*)</title>");
  return kTitle.match(QString::fromUtf8(page.readAll())).captured(1);
}

QStringList HelpFiles() { return QDir(":/help").entryList({"*.html"}, QDir::Files, QDir::Name); }

TEST(HelpWindow, EveryPageOpensWithItsTitleAndEveryLinkLeadsToAPage) {
  QtUi ui;
  const QStringList files = HelpFiles();
  ASSERT_TRUE(files.contains("how-to-use.html"));
  ASSERT_TRUE(files.contains(QString(kTrendAveragesHelpPage) + ".html"));
  for (const QString& file : files) {
    const QString name = file.chopped(5);
    ui.ShowHelp(name.toStdString());
    QTextBrowser* help = ui.HelpWindow();
    ASSERT_NE(help, nullptr) << file.toStdString();
    const QString title = TitleInResource(file);
    EXPECT_FALSE(title.isEmpty()) << file.toStdString();
    EXPECT_EQ(help->windowTitle(), title) << file.toStdString();

    // Each link as the browser resolves it, against the page it stands on.
    static const QRegularExpression kHref("href=\"([^\"]+)\"");
    QFile page(":/help/" + file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    auto links = kHref.globalMatch(QString::fromUtf8(page.readAll()));
    while (links.hasNext()) {
      const QUrl target = help->source().resolved(QUrl(links.next().captured(1)));
      EXPECT_EQ(target.scheme(), "qrc") << file.toStdString() << " -> " << target.toString().toStdString();
      EXPECT_TRUE(QFile::exists(":" + target.path()))
          << file.toStdString() << " -> " << target.toString().toStdString();
    }
  }
}

TEST(HelpWindow, LinksAreFollowedFromTheKeyboardAndAltLeftGoesBack) {
  QtUi ui;
  ui.ShowHelp(kHowToUseHelpPage);
  QTextBrowser* help = ui.HelpWindow();
  ASSERT_NE(help, nullptr);
  help->activateWindow();
  help->setFocus();

  // Tab selects the first link of the contents, Enter follows it.
  QTest::keyClick(help, Qt::Key_Tab);
  QTest::keyClick(help, Qt::Key_Return);
  EXPECT_EQ(help->windowTitle(), "Working with a calculator");
  EXPECT_TRUE(help->isBackwardAvailable());

  QTest::keyClick(help, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(help->windowTitle(), "How to Use the Program");
  QTest::keyClick(help, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(help->windowTitle(), "Working with a calculator");
}

TEST(HelpWindow, TheAveragesScreensPageOpensWhereItsKeySendsTheUser) {
  QtUi ui;
  ui.ShowHelp(kTrendAveragesHelpPage);
  ASSERT_NE(ui.HelpWindow(), nullptr);
  EXPECT_EQ(ui.HelpWindow()->windowTitle(), "Averages and ratios");
  const QString text = ui.HelpWindow()->toPlainText();
  for (const char* figure : {"Market Direction", "Price/Earnings Ratio", "Risk at", "Could Rise to"}) {
    EXPECT_TRUE(text.contains(figure)) << figure;
  }
}

TEST(HelpWindow, Screenshots) {
  const QString folder = QString::fromLocal8Bit(qgetenv("ZEPHORA_SCREENSHOT_DIR"));
  if (folder.isEmpty()) {
    GTEST_SKIP() << "ZEPHORA_SCREENSHOT_DIR not set";
  }
  QtUi ui;
  for (const auto& [page, picture] : {std::pair{kHowToUseHelpPage, "help-contents.png"},
                                      std::pair{kTrendAveragesHelpPage, "help-trend-averages.png"}}) {
    ui.ShowHelp(page);
    QTextBrowser* help = ui.HelpWindow();
    ASSERT_NE(help, nullptr);
    help->showNormal();
    help->resize(760, 560);
    QTest::qWait(50);
    EXPECT_TRUE(help->grab().save(QDir(folder).filePath(picture))) << picture;
  }
}

}  // namespace
}  // namespace zephora
