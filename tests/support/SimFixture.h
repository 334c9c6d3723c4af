#pragma once
#include "tests/support/NetSnmpTools.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SetRecorder.h"
#include "tests/support/SimProcess.h"

#include <QObject>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// The one fixture of every test against qrx5112-sim: what ProgramFixture
// gives, and a fresh simulator per test on a free loopback port with the
// session pointed at it (v2c).
//
//   class MyScreenTest : public SimFixture {
//       SimProcess::Options SimOptions() const override { return {{"--fdb-rows", "100"}}; }
//       void TearDown() override { form.reset(); SimFixture::TearDown(); }
//   };
//   TEST_F(MyScreenTest, ...) { UseRelay(); ... Press(form.get(), "AddBtn"); relay->Sets ... }
//
// Parametrised tests derive from SimFixtureT<::testing::TestWithParam<Case>>.
template <class Base = ::testing::Test> class SimFixtureT : public ProgramFixtureT<Base> {
protected:
    void SetUp() override {
        ProgramFixtureT<Base>::SetUp();
        sim = std::make_unique<SimProcess>(SimOptions());
        ASSERT_TRUE(sim->Ok()) << sim->Error().toStdString();
        SessionDefaults().device = NxSNMPDevice{sim->Host().remove('[').remove(']'), sim->port()};
        SessionDefaults().security.version = 1; // v2c
    }
    void TearDown() override {
        relay.reset();
        sim.reset();
        ProgramFixtureT<Base>::TearDown();
    }
    // What the simulator is started with.
    virtual SimProcess::Options SimOptions() const { return {}; }

    // Sends the program's requests through a set-recording relay from now on.
    SetRecorder& UseRelay() {
        relay = std::make_unique<SetRecorder>(sim->port());
        SessionDefaults().device.port = relay->port();
        return *relay;
    }
    // What the agent holds, read with net-snmp's snmpget (value only).
    QString AgentValue(const QString& oid) const { return SnmpGetValue(sim->Target(), oid); }
    // Sets with net-snmp's snmpset ("OID", "type", "value", ...), beside the program.
    ToolResult AgentSet(const QStringList& varbinds) const { return SnmpSet(sim->Target(), varbinds); }
    // The instances the agent serves under a subtree, walked with snmpwalk.
    QStringList AgentInstances(const QString& subtree) const {
        return SnmpWalkInstances(sim->Target(), subtree);
    }

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<SetRecorder> relay;
};
using SimFixture = SimFixtureT<>;

// Presses the button named `name` in `window` as the operator would; false
// when there is no such button or it is disabled.
inline bool Press(QWidget* window, const char* name) {
    auto* button = window ? window->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// The fixture of a hand-written screen's tests: the simulator behind a
// set-recording relay, the screen opened on it, its controls found by name.
//
//   class TrunkSimTest : public ScreenSimFixture<TTrunkForm> {};
//   TEST_F(TrunkSimTest, Add) {
//       open();
//       ctl<QLineEdit>("ED_ID")->setText("3");
//       press("AddBtn");                  // relay->Sets holds what reached the agent
//   }
template <class Screen> class ScreenSimFixture : public SimFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("snmpget").isEmpty())
            GTEST_SKIP() << "snmpget not installed";
        SimFixture::SetUp();
        if (this->HasFatalFailure())
            return;
        UseRelay();
    }
    void TearDown() override {
        form.reset();
        SimFixture::TearDown();
    }
    // Opens the screen and waits for its first read.
    Screen& open() {
        form = std::make_unique<Screen>();
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->DataComplete; }));
        return *form;
    }
    // Waits until the cycle a button started has ended.
    bool waitComplete() {
        return WaitUntil([&] { return form->DataComplete && form->Idle(); });
    }
    // The screen's controls, found by their names as an operator's tool would.
    template <class W = QWidget> W* ctl(const char* name) const {
        return form->template findChild<W*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return ctl<QPushButton>(name); }
    // Presses a button; the test fails when it is missing or disabled.
    void press(const char* name) { EXPECT_TRUE(Press(form.get(), name)) << name; }

    std::unique_ptr<Screen> form;
};
