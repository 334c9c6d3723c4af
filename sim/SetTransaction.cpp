/*
 * Carries one SET request through its phases against the MibStore. Check resolves each varbind to
 * an object and instance and records them in targets_. CheckRows groups the varbinds by row, works
 * out each row's before and after values and its RowStatus outcome, then asks every behaviour to
 * judge. Apply writes the rows and scalars while recording what they held. Undo restores those
 * values and Commit hands the final changes to the behaviours. Each Failure names the varbind to
 * blame by its position in items_.
 */
#include "SetTransaction.h"

#include "ErrorStatus.h"

#include <algorithm>

namespace qrxsim {

bool RowChange::Wrote(int position) const {
    return std::find(written.begin(), written.end(), position) != written.end();
}

SetTransaction::SetTransaction(MibStore& store, std::vector<Behaviour*> behaviours, std::vector<Item> items)
    : store_(store), behaviours_(std::move(behaviours)), items_(std::move(items)) {}

SetTransaction::Failure SetTransaction::Check() {
    targets_.assign(items_.size(), {});
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        Oid suffix;
        const ObjectDef* o = store_.Schema().Resolve(it.name, &suffix);
        if (!o) {
            // The bare object identifier of a writable object names no instance.
            auto exact = store_.Schema().Objects().find(it.name);
            if (exact != store_.Schema().Objects().end() && exact->second->writable())
                return {kNoCreation, i};
            return {kNotWritable, i};
        }
        if (!o->writable())
            return {kNotWritable, i};
        // CheckValue returns a nonzero error status when the value's type, length or range does
        // not suit the object.
        if (int e = MibStore::CheckValue(*o, it.value))
            return {e, i};
        if (o->table && o->position == o->table->rowStatusPos) {
            int64_t v = it.value.asInt();
            // A manager may write RowStatus values 1 to 6, except notReady (3), which only the
            // agent sets. Writing 3 or 7 gives wrongValue.
            if (v < kActive || v > kDestroy || v == kNotReady)
                return {kWrongValue, i};
        }
        if (!o->table) {
            // A scalar's only instance is .0; any other suffix, such as .1, gives noCreation.
            if (suffix != Oid{0})
                return {kNoCreation, i};
        } else if (!o->table->DecodeIndex(suffix)) {
            return {kNoCreation, i};
        }
        targets_[i] = {o, std::move(suffix)};
    }
    return {};
}

// Needs Check to have filled targets_. Each distinct table and index becomes one RowChange that
// lists its varbinds and the columns written, with no column repeated. Scalars keep their varbind
// position for blame.
SetTransaction::Failure SetTransaction::CheckRows() {
    rows_.clear();
    scalars_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Target& t = targets_[i];
        if (!t.object->table) {
            scalars_.push_back({t.object, {}, items_[i].value, i});
            continue;
        }
        auto row = std::find_if(rows_.begin(), rows_.end(), [&](const RowChange& r) {
            return r.table == t.object->table && r.index == t.index;
        });
        if (row == rows_.end()) {
            RowChange rc;
            rc.table = t.object->table;
            rc.index = t.index;
            rows_.push_back(std::move(rc));
            row = std::prev(rows_.end());
        }
        row->items.push_back(i);
        if (!row->Wrote(t.object->position))
            row->written.push_back(t.object->position);
    }

    // This is the step where a row becomes missing, existing or created, before any status rule is
    // applied.
    for (RowChange& rc : rows_) {
        const TableDef& def = *rc.table;
        TableData* td = store_.Table(rc.table);
        auto existing = td->rows.find(rc.index);
        rc.existed = existing != td->rows.end();
        if (rc.existed)
            rc.before = existing->second;

        // The varbind to blame for a row-level refusal: the status one if any.
        size_t statusItem = rc.items.front();
        bool hasStatus = false;
        int64_t status = 0;
        for (size_t i : rc.items)
            if (targets_[i].object->position == def.rowStatusPos) {
                statusItem = i;
                hasStatus = true;
                status = items_[i].value.asInt();
            }

        if (rc.existed) {
            rc.after = rc.before;
        } else {
            // A new row starts from the defaults of its readable columns. Its index columns are
            // then filled from the index, and the written values come last. If one column is
            // written twice, the later varbind wins.
            rc.after.assign(def.columns.size(), MibValue());
            for (const ObjectDef* c : def.columns)
                if (c->defaultValue && c->readable())
                    rc.after[c->position] = *c->defaultValue;
            MibStore::FillFromIndex(def, rc.index, rc.after);
        }
        for (size_t i : rc.items)
            rc.after[targets_[i].object->position] = items_[i].value;

        // A row is complete when every writable column holds a value; this decides whether the row
        // can be active or notInService.
        auto missingColumns = [&] {
            for (const ObjectDef* c : def.columns)
                if (c->writable() && !rc.after[c->position].present())
                    return true;
            return false;
        };

        // On an existing row, createAndGo or createAndWait is refused and destroy removes the row.
        // Active or notInService is accepted only for a complete row.
        if (hasStatus) {
            if (rc.existed) {
                switch (status) {
                case kCreateAndGo:
                case kCreateAndWait:
                    return {kInconsistentValue, statusItem};
                case kDestroy:
                    rc.remove = true;
                    break;
                case kActive:
                case kNotInService:
                    if (missingColumns())
                        return {kInconsistentValue, statusItem};
                    rc.after[def.rowStatusPos] = MibValue::Int(status);
                    break;
                default:
                    return {kWrongValue, statusItem};
                }
            } else {
                // On a missing row, createAndGo needs a complete row and makes it active.
                // createAndWait makes it notReady or notInService depending on completeness, and
                // any other value is inconsistentValue.
                switch (status) {
                case kCreateAndGo:
                    if (missingColumns())
                        return {kInconsistentValue, statusItem};
                    rc.after[def.rowStatusPos] = MibValue::Int(kActive);
                    break;
                case kCreateAndWait:
                    rc.after[def.rowStatusPos] = MibValue::Int(missingColumns() ? kNotReady : kNotInService);
                    break;
                case kDestroy:
                    rc.remove = true; // nothing to remove: accepted, changes nothing
                    break;
                default:
                    return {kInconsistentValue, statusItem};
                }
            }
        } else if (!rc.existed) {
            // A missing row written without its status column is refused. RowStatus tables give
            // inconsistentName, and other tables may be created only where implicitCreate allows.
            if (def.rowStatusPos >= 0)
                return {kInconsistentName, rc.items.front()};
            if (!def.implicitCreate)
                return {kNoCreation, rc.items.front()};
        } else if (def.rowStatusPos >= 0 && rc.before[def.rowStatusPos].asInt() == kNotReady &&
                   !missingColumns()) {
            // Writing the last missing column of a notReady row moves it to notInService without a
            // status write.
            rc.after[def.rowStatusPos] = MibValue::Int(kNotInService);
        }
        // In tables with a delete column, writing the deleteValue removes the row just as destroy
        // does.
        if (def.deletePos >= 0 && rc.after[def.deletePos].present() &&
            rc.after[def.deletePos].asInt() == def.deleteValue)
            rc.remove = true;
        // Behaviours see a removal as rc.remove with an empty after.
        if (rc.remove)
            rc.after.clear();

        // The first behaviour that refuses ends the check. The varbind that wrote the column the
        // verdict names is blamed; otherwise the status varbind, or the row's first varbind, is
        // blamed.
        for (Behaviour* b : behaviours_) {
            Behaviour::Verdict v = b->CheckRow(store_, rc);
            if (v.status) {
                size_t blame = statusItem;
                for (size_t i : rc.items)
                    if (targets_[i].object->position == v.position)
                        blame = i;
                return {v.status, blame};
            }
        }
    }
    if (!scalars_.empty())
        for (Behaviour* b : behaviours_) {
            Behaviour::Verdict v = b->CheckScalars(store_, scalars_);
            if (v.status) {
                // A verdict position outside scalars_ blames the first scalar.
                const size_t at =
                    v.position >= 0 && size_t(v.position) < scalars_.size() ? size_t(v.position) : 0;
                return {v.status, scalars_[at].item};
            }
        }
    return {};
}

void SetTransaction::Apply() {
    for (RowChange& rc : rows_) {
        TableData* td = store_.Table(rc.table);
        // Existence and the old row are read again when writing, so Undo restores what was there
        // at that moment.
        auto it = td->rows.find(rc.index);
        rc.existed = it != td->rows.end();
        if (rc.existed)
            rc.before = it->second;
        if (rc.remove) {
            if (rc.existed)
                td->rows.erase(it);
        } else {
            // This replaces the whole row with after, which also creates it if it is missing.
            td->rows[rc.index] = rc.after;
        }
    }
    for (ScalarChange& sc : scalars_) {
        MibValue* v = store_.Scalar(sc.object);
        sc.before = *v;
        *v = sc.after;
    }
    applied_ = true;
}

void SetTransaction::Undo() {
    // Calling Undo without Apply does nothing, and because applied_ is cleared, a second Undo does
    // nothing too.
    if (!applied_)
        return;
    // Restores in the reverse order of Apply. A row that did not exist before is erased, and
    // erasing a row that was never added changes nothing.
    for (auto sc = scalars_.rbegin(); sc != scalars_.rend(); ++sc)
        *store_.Scalar(sc->object) = sc->before;
    for (auto rc = rows_.rbegin(); rc != rows_.rend(); ++rc) {
        TableData* td = store_.Table(rc->table);
        if (rc->existed)
            td->rows[rc->index] = rc->before;
        else
            td->rows.erase(rc->index);
    }
    applied_ = false;
}

void SetTransaction::Commit(uint64_t nowCs) {
    // Behaviours follow up only on changes actually written; they get before, after and the
    // current up-time.
    if (!applied_)
        return;
    for (Behaviour* b : behaviours_)
        b->Committed(store_, rows_, scalars_, nowCs);
}

} // namespace qrxsim
