#pragma once
#include "Behaviour.h"
#include "MibStore.h"

#include <vector>

namespace qrxsim {

// One SET request, all or nothing: Check() and CheckRows() decide before
// anything changes, Apply() writes with an undo log, Undo() puts it back and
// Commit() lets behaviours follow up. Mirrors the agent's set phases
// (RESERVE1, RESERVE2, ACTION, UNDO, COMMIT).
class SetTransaction {
public:
    struct Item {
        Oid name;
        MibValue value;
    };
    struct Failure {
        int status = 0;
        size_t item = 0;
    };

    SetTransaction(MibStore& store, std::vector<Behaviour*> behaviours, std::vector<Item> items);

    // Per varbind: object, access, type, length, value, instance.
    Failure Check();
    // Per row: creation, RowStatus transitions, table rules.
    Failure CheckRows();
    void Apply();
    void Undo();
    void Commit(uint64_t nowCs);

    static constexpr int64_t kActive = 1, kNotInService = 2, kNotReady = 3, kCreateAndGo = 4,
                             kCreateAndWait = 5, kDestroy = 6;

private:
    struct Target {
        const ObjectDef* object = nullptr;
        Oid index;
    };
    MibStore& store_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Item> items_;
    std::vector<Target> targets_;
    std::vector<RowChange> rows_;
    std::vector<ScalarChange> scalars_;
    bool applied_ = false;
};

} // namespace qrxsim
