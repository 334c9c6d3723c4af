#include "snmp/EditConstraint.h"
#include "snmp/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kRange1To4094 = " Please enter a number between 1 and 4094!";

// A form with four edits and a button, shown and active, with the message
// reporter and the beep recorded instead of shown and sounded.
struct EditConstraintTest : ::testing::Test {
    std::unique_ptr<QWidget> form;
    QLineEdit* edits[4] = {};
    QPushButton* button = nullptr;
    QStringList messages;
    QList<QWidget*> messageOwners;
    int beeps = 0;

    void SetUp() override {
        ResetMessageTables();
        SetConstraintMessageReporter([this](QWidget* owner, const QString& text) {
            messages << text;
            messageOwners << owner;
        });
        SetConstraintBeeper([this] { ++beeps; });
        form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form.get());
        for (QLineEdit*& edit : edits) {
            edit = new QLineEdit(form.get());
            layout->addWidget(edit);
        }
        button = new QPushButton("Close", form.get());
        layout->addWidget(button);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        SetConstraintMessageReporter({});
        SetConstraintBeeper({});
    }

    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Types into whatever control holds the focus, key by key, letting queued
    // focus moves happen in between as they would between real key presses.
    void typeIntoFocus(const QString& keys) {
        for (const QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, c.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(EditConstraintTest, RefusedKeyIsRemovedWithABeep) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%i{n1x4094l4}", edits[0]);
    focus(edits[0]);
    QTest::keyClicks(edits[0], "12a");
    EXPECT_EQ(edits[0]->text(), "12");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(edits[0]->cursorPosition(), 2);
    // A refused key in the middle keeps the cursor where the operator typed.
    edits[0]->setCursorPosition(1);
    QTest::keyClick(edits[0], 'x');
    EXPECT_EQ(edits[0]->text(), "12");
    EXPECT_EQ(edits[0]->cursorPosition(), 1);
    EXPECT_EQ(beeps, 2);
    // The length limits what can be typed at all.
    QTest::keyClicks(edits[0], "345");
    EXPECT_EQ(edits[0]->text(), "1342");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditConstraintTest, LeavingWithAValueOutOfRangeReportsAndPutsBackTheLastAccepted) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%i{n1x4094l4}", edits[0]);
    // The box that takes the focus and loses it again is not checked: its
    // empty value would otherwise be refused.
    constraint.Attach("%s{l4n}", edits[1]);
    edits[0]->setText("100");
    constraint.RememberText(edits[0]);
    focus(edits[0]);
    edits[0]->clear();
    QTest::keyClicks(edits[0], "0");
    focus(edits[1]);
    EXPECT_EQ(messages, QStringList{kRange1To4094});
    EXPECT_EQ(messageOwners.value(0), form.get());
    EXPECT_EQ(edits[0]->text(), "100");
    EXPECT_EQ(focused(), edits[0]);
}

TEST_F(EditConstraintTest, AcceptedTextIsRememberedOnlyWhenAskedTo) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember);
        messages.clear();
        NxEditConstraint constraint(form.get(), remember);
        edits[0]->setText("7");
        constraint.Attach("%i{n1x4094l4}", edits[0]);
        focus(edits[0]);
        edits[0]->setText("200");
        focus(edits[1]);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(constraint.LastAcceptedText(edits[0]), remember ? "200" : "7");
        focus(edits[0]);
        edits[0]->setText("5000");
        focus(edits[1]);
        EXPECT_EQ(messages, QStringList{kRange1To4094});
        EXPECT_EQ(edits[0]->text(), remember ? "200" : "7");
        constraint.Detach(edits[0]);
    }
}

TEST_F(EditConstraintTest, ExitCharacterMovesToTheNextBox) {
    NxEditConstraint constraint(form.get(), true);
    constraint.AttachAll("%i{n0x255l3e.}%i{n0x255l3e.}%i{n0x255l3e.}%i{n0x255l3}",
                         {edits[0], edits[1], edits[2], edits[3]});
    focus(edits[0]);
    typeIntoFocus("10.");
    EXPECT_EQ(edits[0]->text(), "10");
    EXPECT_EQ(focused(), edits[1]);
    typeIntoFocus("90.90.90");
    EXPECT_EQ(edits[1]->text(), "90");
    EXPECT_EQ(edits[2]->text(), "90");
    EXPECT_EQ(edits[3]->text(), "90");
    // The last box has no exit character: "." is refused there.
    typeIntoFocus(".");
    EXPECT_EQ(edits[3]->text(), "90");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditConstraintTest, AdvanceOptionMovesOnAtTheLength) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%i{n600x4000l4a}", edits[0]);
    focus(edits[0]);
    typeIntoFocus("100");
    EXPECT_EQ(focused(), edits[0]);
    typeIntoFocus("0");
    EXPECT_EQ(edits[0]->text(), "1000");
    EXPECT_EQ(focused(), edits[1]);
    // A text the program sets into a box without the focus moves nothing.
    focus(edits[2]);
    edits[0]->setText("2000");
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), edits[2]);
}

TEST_F(EditConstraintTest, ScreenHandlersRunAfterTheConstraintAndTagMinusOneStops) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%i{n1x4094l4a}", edits[0]);
    QStringList seen;
    bool stop = false;
    ASSERT_TRUE(constraint.SetChangeHandler(edits[0], [&](QLineEdit* e) {
        seen << e->text();
        e->setProperty(kEditTagProperty, stop ? -1 : 0);
    }));
    QStringList exits;
    ASSERT_TRUE(constraint.SetExitHandler(edits[0], [&](QLineEdit* e) {
        exits << e->text();
        e->setProperty(kEditTagProperty, stop ? -1 : 0);
    }));
    EXPECT_FALSE(constraint.SetChangeHandler(edits[1], [](QLineEdit*) {}));

    focus(edits[0]);
    typeIntoFocus("1x");
    EXPECT_FALSE(seen.contains("1x")); // the handler never sees a refused key
    EXPECT_TRUE(seen.contains("1"));

    // Tag -1 from the change handler: no advance at the length.
    stop = true;
    typeIntoFocus("234");
    EXPECT_EQ(edits[0]->text(), "1234");
    EXPECT_EQ(focused(), edits[0]);

    // A refused value never reaches the exit handler.
    stop = false;
    edits[0]->setText("9999");
    focus(edits[1]);
    EXPECT_EQ(messages, QStringList{kRange1To4094});
    EXPECT_TRUE(exits.isEmpty());

    // Accepted: the exit handler runs; tag -1 from it puts back the last
    // accepted text.
    focus(edits[0]);
    edits[0]->setText("42");
    focus(edits[1]);
    EXPECT_EQ(exits, QStringList{"42"});
    EXPECT_EQ(constraint.LastAcceptedText(edits[0]), "42");
    stop = true;
    focus(edits[0]);
    edits[0]->setText("43");
    focus(edits[1]);
    EXPECT_EQ(exits, (QStringList{"42", "43"}));
    EXPECT_EQ(edits[0]->text(), "42");
    EXPECT_EQ(constraint.LastAcceptedText(edits[0]), "42");

    // An accepted empty value ends the check at once.
    stop = false;
    focus(edits[0]);
    edits[0]->clear();
    focus(edits[1]);
    EXPECT_EQ(exits.size(), 2);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(EditConstraintTest, CustomValidatorReplacesTheBuiltInChecks) {
    NxEditConstraint constraint(form.get(), true);
    QList<QLineEdit*> asked;
    constraint.Attach("%s{l4fZ}", edits[0], [&](QLineEdit* e) {
        asked << e;
        return e->text() == "good";
    });
    focus(edits[0]);
    edits[0]->setText("okay"); // right length, but the validator decides
    focus(edits[1]);
    EXPECT_EQ(edits[0]->text(), "");
    focus(edits[0]);
    edits[0]->setText("good");
    focus(edits[1]);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(asked, (QList<QLineEdit*>{edits[0], edits[0]}));
    focus(edits[0]);
    edits[0]->setText("bad"); // not the exact length either
    focus(edits[1]);
    EXPECT_TRUE(messages.isEmpty()); // refused without a message
    EXPECT_EQ(edits[0]->text(), "good");
    EXPECT_EQ(focused(), edits[0]);

    // "Z" without a validator keeps the built-in checks.
    constraint.Attach("%s{l4fZ}", edits[2]);
    focus(edits[2]);
    edits[2]->setText("abc");
    focus(edits[3]);
    EXPECT_EQ(messages, QStringList{" Please enter a string whose length is 4!"});
}

TEST_F(EditConstraintTest, PlaceholdersAreNeitherFilteredNorChecked) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%i{n1x4094l4n}", edits[0]);
    for (const QString& text : {QString("(NULL)"), QString("(NOTDONE)")}) {
        edits[0]->setText(text);
        focus(edits[0]);
        focus(edits[1]);
        EXPECT_EQ(edits[0]->text(), text);
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(messages.isEmpty());
}

// The length limits what the operator types, never what the program shows:
// a value read from the agent (or a placeholder) longer than the length is
// shown whole, leaving it unchanged is no refusal, shortening it works, and
// only typing past its length is refused.
struct ShownBeyondLength {
    const char* format;
    const char* shown;
    const char* typed; // keys typed at the end of the shown text
    const char* afterTyping;
};

TEST_F(EditConstraintTest, ShownValuesAreNeverCutOnlyTypingIsLimited) {
    const ShownBeyondLength cases[] = {
        {"%s{l22}", "2026/12/13 19:31:42 +01:00", "x", "2026/12/13 19:31:42 +01:00"},
        {"%i{n1x5l1}", "(NULL)", "", "(NULL)"},
        {"%s{l4}", "(NOTDONE)", "x", "(NOTDONE)"},
        {"%s{l4}", "ab", "cdef", "abcd"},
    };
    for (const ShownBeyondLength& c : cases) {
        SCOPED_TRACE(c.format + std::string(" ") + c.shown);
        messages.clear();
        NxEditConstraint constraint(form.get(), true);
        constraint.Attach(c.format, edits[0]);
        edits[0]->setText(c.shown);
        constraint.RememberText(edits[0]);
        EXPECT_EQ(edits[0]->text(), c.shown);
        // In and out without a change: nothing to refuse.
        focus(edits[0]);
        focus(edits[1]);
        EXPECT_EQ(edits[0]->text(), c.shown);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        focus(edits[0]);
        edits[0]->end(false);
        QTest::keyClicks(edits[0], c.typed);
        EXPECT_EQ(edits[0]->text(), c.afterTyping);
        constraint.Detach(edits[0]);
        edits[0]->clear();
    }
    // A long shown value can still be shortened and then typed up to the limit.
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%s{l4}", edits[0]);
    edits[0]->setText("(NOTDONE)");
    focus(edits[0]);
    edits[0]->selectAll();
    QTest::keyClicks(edits[0], "abcdef");
    EXPECT_EQ(edits[0]->text(), "abcd");
    focus(edits[1]);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(EditConstraintTest, AddressCheckReportsItsMessages) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%s{M}", edits[0]);
    constraint.Attach("%s{I}", edits[1]);
    focus(edits[0]);
    edits[0]->setText("001122334455");
    focus(edits[2]);
    EXPECT_EQ(messages,
              (QStringList{"Please in put MAC Address like '01-02-03-04-05-06' or '01.02.03.04.05.06'",
                           " Please enter a valid MAC address!"}));
    EXPECT_EQ(edits[0]->text(), "");
    messages.clear();
    focus(edits[1]);
    edits[1]->setText("10.90.90.x");
    focus(edits[2]);
    EXPECT_EQ(messages, QStringList{" Please enter a valid IP address!"});
    messages.clear();
    focus(edits[1]);
    edits[1]->setText("10.90.90.90");
    focus(edits[2]);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditConstraintTest, BadFormatsGuardNothing) {
    NxEditConstraint constraint(form.get(), true);
    for (const char* format : {"%q", "%i{k1}", "%i{n1x4094l4"}) {
        try {
            constraint.Attach(format, edits[0]);
            ADD_FAILURE() << "accepted " << format;
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -2);
            EXPECT_EQ(e.text(), " Bad format specifier of edit's constraint!");
        }
    }
    EXPECT_FALSE(constraint.IsAttached(edits[0]));
    // One bad piece refuses the whole list; so does a count that does not match.
    EXPECT_THROW(constraint.AttachAll("%i{l3}%q", {edits[0], edits[1]}), NxException);
    EXPECT_THROW(constraint.AttachAll("%i{l3}%i{l3}", {edits[0]}), NxException);
    EXPECT_FALSE(constraint.IsAttached(edits[0]));
    EXPECT_FALSE(constraint.IsAttached(edits[1]));
    QTest::keyClicks(edits[0], "a1");
    EXPECT_EQ(edits[0]->text(), "a1");
}

TEST_F(EditConstraintTest, WidthAndLengthFollowTheLatestAttach) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%s{w120l16}", edits[0]);
    EXPECT_EQ(edits[0]->maximumWidth(), 120);
    EXPECT_EQ(edits[0]->minimumWidth(), 120);
    focus(edits[0]);
    QTest::keyClicks(edits[0], "abcdefghijklmnopqrst");
    EXPECT_EQ(edits[0]->text(), "abcdefghijklmnop");
    constraint.Attach("%s", edits[0]);
    QTest::keyClicks(edits[0], "qrst");
    EXPECT_EQ(edits[0]->text(), "abcdefghijklmnopqrst");
    // For a number list the length counts numbers, not characters.
    edits[0]->clear();
    constraint.Attach("%n.{n0x255l4f}", edits[0]);
    focus(edits[0]);
    QTest::keyClicks(edits[0], "10.90.90.90");
    EXPECT_EQ(edits[0]->text(), "10.90.90.90");
    focus(edits[1]);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditConstraintTest, DetachKeepsTheScreenHandlersAndReattachTakesThemOver) {
    NxEditConstraint constraint(form.get(), true);
    constraint.Attach("%u", edits[0]);
    int changes = 0;
    int exits = 0;
    constraint.SetChangeHandler(edits[0], [&](QLineEdit*) { ++changes; });
    constraint.SetExitHandler(edits[0], [&](QLineEdit*) { ++exits; });
    constraint.Detach(edits[0]);
    EXPECT_FALSE(constraint.IsAttached(edits[0]));
    focus(edits[0]);
    QTest::keyClicks(edits[0], "ab");
    EXPECT_EQ(edits[0]->text(), "ab"); // no longer filtered
    EXPECT_EQ(changes, 2);
    focus(edits[1]);
    EXPECT_EQ(exits, 1);

    constraint.Attach("%u", edits[0]);
    edits[0]->clear();
    changes = 0;
    exits = 0;
    focus(edits[0]);
    QTest::keyClicks(edits[0], "5");
    EXPECT_EQ(changes, 1); // called once, by the constraint
    focus(edits[1]);
    EXPECT_EQ(exits, 1);
}

TEST_F(EditConstraintTest, DestroyedEditIsDropped) {
    NxEditConstraint constraint(form.get(), true);
    auto* extra = new QLineEdit(form.get());
    constraint.Attach("%i", extra);
    EXPECT_TRUE(constraint.IsAttached(extra));
    delete extra;
    EXPECT_FALSE(constraint.IsAttached(extra));
}

} // namespace
