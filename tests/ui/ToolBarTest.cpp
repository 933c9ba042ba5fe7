/*
 * Resizes the main frame and checks which tool bar buttons fit, what the chevron's popup offers
 * for the rest, and that the status drop-down's entries carry the icons of their commands. The
 * fixture gives the commands handlers and shows the frame before each test, because the checks
 * depend on real visibility and layout. A resize takes effect through the event loop, so the tests
 * wait for the result before they look at it. Actions are compared as pointers: the popup must
 * offer the very actions that the band left out.
 */
#include "ui/CChevDrop.h"
#include "ui/CMainFrame.h"

#include "core/CommandIds.h"
#include "core/Settings.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/TestApplication.h"

#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every command can run, so that the buttons show as they do in the program.
        for (const unsigned id :
             {CommandId::Status, CommandId::SerialPort, CommandId::SetTime, CommandId::Download,
              CommandId::Clear, CommandId::CreateReport, CommandId::Readers, CommandId::Units,
              CommandId::Categories, CommandId::Reset, CommandId::Pack})
            m_frame.SetCommand(id, [] {});
        m_frame.show();
        // Until the window is exposed the buttons may not be laid out yet; a failure here keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    }
    // The frame's placement goes to the test's folder before the folder goes.
    void TearDown() override { Settings::ReleaseInstance(); }

    // The band's buttons that its layout left out, in their order.
    std::vector<QAction*> LeftOut() const {
        std::vector<QAction*> actions;
        // Relies on the frame being shown, since in a hidden window isVisible() is false for every
        // button and all of them would count as left out.
        for (QAction* action : Band().actions())
            if (!action->isSeparator() && !Band().widgetForAction(action)->isVisible())
                actions.push_back(action);
        return actions;
    }

    QToolBar& Band() const { return *m_frame.ToolBar(); }
    // Qt's own extension button of the tool bar, found by its internal object name; callers check
    // for null before using it.
    QToolButton* Chevron() const {
        return Band().findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    }
    CChevDrop* Popup() const { return m_frame.findChild<CChevDrop*>(); }

    // The frame is a widget, so the application has to be made before it and destroyed after it.
    TestApplication m_app;
    TestEnvironment m_env;
    CMainFrame m_frame;
};

} // namespace

TEST_F(ToolBarTest, TheChevronShowsTheHiddenButtonsInAPopupNotAsASecondRow) {
    m_frame.SetCommand(CommandId::Categories, {}); // a command that is disabled now
    m_frame.resize(190, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chevron() && Chevron()->isVisible(); }));
    const std::vector<QAction*> hidden = LeftOut();
    ASSERT_GE(hidden.size(), 5u); // two rows in the popup
    // Puts the disabled command last, so that the check of the last popup button further down
    // really meets a disabled one.
    ASSERT_EQ(hidden.back(), m_frame.Action(CommandId::Categories));
    // Taken before the click, so that a band that unfolds into a second row would be noticed.
    const int height = Band().height();

    Chevron()->click();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Band().height(), height); // nothing dropped over the list
    EXPECT_EQ(LeftOut(), hidden);

    const QList<QToolButton*> buttons = Popup()->findChildren<QToolButton*>();
    std::vector<QAction*> shown;
    for (const QToolButton* button : buttons)
        shown.push_back(button->defaultAction());
    // Compares the order as well as the set of actions.
    EXPECT_EQ(shown, hidden);
    for (const QToolButton* button : buttons)
        EXPECT_EQ(button->isEnabled(), button->defaultAction()->isEnabled());
    EXPECT_FALSE(buttons.back()->isEnabled());
    // Four to a row.
    const int rowHeight = buttons.front()->height();
    // Integer division turns a position into a row number: buttons 0 to 3 must give row 0, button
    // 4 row 1.
    for (int i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->y() / rowHeight, i / 4) << i;
    // Below the chevron, wholly on the screen.
    EXPECT_GE(Popup()->y(), Chevron()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(m_frame.screen()->availableGeometry().contains(Popup()->frameGeometry()));

    QTest::keyClick(Popup(), Qt::Key_Escape);
    EXPECT_FALSE(Popup()->isVisible());
    // Closing the popup by key must release the chevron too, or it would stay pressed with nothing
    // open.
    EXPECT_FALSE(Chevron()->isChecked());
}

TEST_F(ToolBarTest, ThePressOfAHiddenButtonRunsItsCommandAndClosesThePopup) {
    int ran = 0;
    m_frame.SetCommand(CommandId::Categories, [&ran] { ++ran; });
    m_frame.resize(190, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chevron() && Chevron()->isVisible(); }));
    Chevron()->click();
    ASSERT_NE(Popup(), nullptr);
    // Found by its action, as its position in the popup depends on how many buttons fit in the
    // band.
    QToolButton* categories = nullptr;
    for (QToolButton* button : Popup()->findChildren<QToolButton*>())
        if (button->defaultAction() == m_frame.Action(CommandId::Categories))
            categories = button;
    ASSERT_NE(categories, nullptr);
    categories->click();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(ToolBarTest, AWideWindowNeedsNoChevron) {
    m_frame.resize(1200, 300);
    ASSERT_TRUE(QTest::qWaitFor([this] { return LeftOut().empty(); }));
    // Both outcomes are right: no extension button at all, or one that is hidden.
    EXPECT_TRUE(!Chevron() || !Chevron()->isVisible());
}

TEST_F(ToolBarTest, TheStatusDropDownCarriesTheIconsOfTheReaderMenu) {
    std::vector<const QAction*> entries;
    for (const QAction* entry : m_frame.StatusDropDown()->actions())
        if (!entry->isSeparator())
            entries.push_back(entry);
    // In the order of the drop-down, as entries and commands are matched by position. Stop is
    // listed although the fixture gives it no handler.
    const unsigned commands[] = {CommandId::SerialPort, CommandId::Status, CommandId::SetTime,
                                 CommandId::Download,   CommandId::Stop,   CommandId::Reset,
                                 CommandId::Pack};
    // Has to hold before the loop, which indexes commands once per entry and would otherwise run
    // past its end.
    ASSERT_EQ(entries.size(), std::size(commands));
    int i = 0;
    int withIcons = 0;
    for (const QAction* entry : m_frame.StatusDropDown()->actions()) {
        if (entry->isSeparator())
            continue;
        const QIcon icon = m_frame.Action(commands[i++])->icon();
        // Copies of one icon share a cache key, so equal keys mean the same icon and not merely a
        // similar picture.
        EXPECT_EQ(entry->icon().cacheKey(), icon.cacheKey()) << entry->text().toStdString();
        withIcons += icon.isNull() ? 0 : 1;
    }
    // Two null icons match as well; without this check the loop would pass if no command had an
    // icon.
    EXPECT_GE(withIcons, 5);
}
