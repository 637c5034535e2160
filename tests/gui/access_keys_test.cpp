// On every screen a user reaches from the menus, each access key (Alt with
// the underlined letter) belongs to one control: a letter two captions share
// only moves the focus between them, and presses neither.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_factory_qt.hpp"
#include "gui_fixtures.hpp"
#include "trend/trend_model.hpp"

namespace zephora {
namespace {

// The access key of a caption: the letter after a single ampersand, lower case; 0 when none.
QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (caption[i + 1] == '&') {
        ++i;
        continue;
      }
      return caption[i + 1].toLower();
    }
  }
  return QChar();
}

TEST(AccessKeys, EachLetterBelongsToOneControlOnEveryScreen) {
  struct Case {
    const char* name;
    ScreenId id;
    Int16 screenMode;
    Int16 loanKind;
  };
  const Case cases[] = {
      {"investment planning", ScreenId::SavingsCalc, 1, 0},
      {"investment comparisons", ScreenId::SavingsCalc, 2, 0},
      {"401(k)", ScreenId::Plan401KCalc, 0, 0},
      {"retirement income", ScreenId::RetireCalc, 0, 0},
      {"capital required", ScreenId::CapitalReqdCalc, 0, 0},
      {"mortgage", ScreenId::MortgageCalc, 0, 1},
      {"loan", ScreenId::MortgageCalc, 0, 2},
      {"compound growth", ScreenId::FindCompoundCalc, 0, 0},
      {"trend menu", ScreenId::Trendmenu, 0, 0},
      {"trend entry form", ScreenId::Dbase, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionState state;
    state.CurrencySymbol = "$";
    state.TodayText = "1/15/2024";
    state.ScreenMode = c.screenMode;
    state.LoanKind = c.loanKind;
    InitialTrendReset(state);
    ScriptedUi ui;
    testing::RecordingHost host;
    std::unique_ptr<QWidget> screen = CreateScreen(c.id, state, ui, host);
    ASSERT_NE(screen, nullptr);
    std::map<QChar, std::vector<std::string>> owners;
    for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
      const QChar key = AccessKey(button->text());
      if (!key.isNull()) owners[key].push_back(button->text().toStdString());
    }
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
      const QChar key = AccessKey(label->text());
      if (!key.isNull() && label->buddy() != nullptr) owners[key].push_back(label->text().toStdString());
    }
    for (const auto& [key, captions] : owners) {
      EXPECT_EQ(captions.size(), 1u) << "Alt+" << QString(key).toStdString() << " on "
                                     << ::testing::PrintToString(captions);
    }
  }
}

}  // namespace
}  // namespace zephora
