#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// Reading helpers of the behaviours: a scalar's value as it stands, or as a
// request would leave it.
inline const MibValue* StoredScalar(const MibStore& store, const std::string& name) {
    const ObjectDef* def = store.Schema().Object(name);
    if (!def)
        return nullptr;
    Oid instance = def->oid;
    instance.push_back(0);
    MibStore::Miss miss;
    return store.Get(instance, miss);
}

inline const MibValue* ScalarAfter(const MibStore& store, const std::vector<ScalarChange>& scalars,
                                   const std::string& name) {
    for (const ScalarChange& sc : scalars)
        if (sc.object->name == name)
            return &sc.after;
    return StoredScalar(store, name);
}

// Index in `scalars` of the write to `name`, or -1.
inline int WriteOf(const std::vector<ScalarChange>& scalars, const std::string& name) {
    for (size_t i = 0; i < scalars.size(); ++i)
        if (scalars[i].object->name == name)
            return int(i);
    return -1;
}

inline void SetScalarInt(MibStore& store, const std::string& name, int64_t value) {
    if (MibValue* v = store.Scalar(name))
        *v = MibValue::Int(value);
}

} // namespace qrxsim
