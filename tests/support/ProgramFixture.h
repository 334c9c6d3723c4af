#pragma once
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"

#include <gtest/gtest.h>
#include <memory>

// What every test of the program's windows starts from: the program's global
// session, built-in message texts, scripted message boxes, and the session
// settings as they were afterwards. Tests that need an agent which misbehaves
// on purpose script one with UseAgent; tests against qrx5112-sim use
// SimFixture, which builds on this.
//
//   class MyBindingTest : public ProgramFixture {
//       void SetUp() override { ProgramFixture::SetUp(); ASSERT_TRUE(UseAgent(script)); }
//       void TearDown() override { form.reset(); ProgramFixture::TearDown(); }
//   };
template <class Base = ::testing::Test> class ProgramFixtureT : public Base {
protected:
    static void SetUpTestSuite() {
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
    }
    void SetUp() override {
        m_saved = SessionDefaults();
        ResetMessageTables();
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
    }
    void TearDown() override {
        agent.reset();
        Dialogs::ClearHistory();
        SessionDefaults() = m_saved;
    }

    // Starts a scripted agent on a free loopback port and points the session
    // at it (v2c); false when it could not listen.
    bool UseAgent(FakeScript script) {
        agent = std::make_unique<FakeAgent>(std::move(script));
        if (!agent->Ok())
            return false;
        SessionDefaults().device = NxSNMPDevice{"127.0.0.1", agent->port()};
        SessionDefaults().security.version = 1;
        return true;
    }

    std::unique_ptr<FakeAgent> agent;

private:
    NxSessionDefaults m_saved;
};
using ProgramFixture = ProgramFixtureT<>;
