#pragma once
#include "snmp/VarDescriptor.h"
#include "views/Request2Controls.h"

#include <QPointer>
#include <algorithm>
#include <vector>

// Leaves items of a binding's list out of its exchanges for as long as it
// lives: each named item not yet "invalid" is marked so, and exactly those
// marks come off again when it goes, whatever happened in between. A binding
// freed meanwhile (its window closed inside a synchronous write) is left
// alone.
//
//   {
//       ItemExclusion out(binding, {3});                 // item 3 stays out
//       binding->Apply(false, true);
//   }
//   ItemExclusion only = ItemExclusion::AllBut(binding, {5});  // item 5 and the keys
class ItemExclusion {
public:
    ItemExclusion(NxSNMPRequest2Controls* binding, const std::vector<int>& items) : m_binding(binding) {
        if (!binding)
            return;
        NxSNMPVarList& list = binding->Request.VarList;
        for (int i : items) {
            if (i < 0 || i >= list.Count() || (list.Item(i).Flags & AccInvalid))
                continue;
            list.Item(i).Flags |= AccInvalid;
            m_marked.push_back(i);
        }
    }
    // Every item after the keys but `kept`.
    static std::vector<int> Others(const NxSNMPRequest2Controls& binding, const std::vector<int>& kept) {
        std::vector<int> out;
        const NxSNMPVarList& list = binding.Request.VarList;
        for (int i = list.KeyCount; i < list.Count(); ++i)
            if (std::find(kept.begin(), kept.end(), i) == kept.end())
                out.push_back(i);
        return out;
    }
    static ItemExclusion AllBut(NxSNMPRequest2Controls* binding, const std::vector<int>& kept) {
        return binding ? ItemExclusion(binding, Others(*binding, kept)) : ItemExclusion(nullptr, {});
    }

    ~ItemExclusion() { Restore(); }
    ItemExclusion(ItemExclusion&& other) noexcept
        : m_binding(other.m_binding), m_marked(std::move(other.m_marked)) {
        other.m_marked.clear();
    }
    ItemExclusion(const ItemExclusion&) = delete;
    ItemExclusion& operator=(const ItemExclusion&) = delete;
    ItemExclusion& operator=(ItemExclusion&&) = delete;

    // Takes the marks off now.
    void Restore() {
        if (m_binding) {
            NxSNMPVarList& list = m_binding->Request.VarList;
            for (int i : m_marked)
                if (i < list.Count())
                    list.Item(i).Flags &= ~AccInvalid;
        }
        m_marked.clear();
    }
    const std::vector<int>& Marked() const { return m_marked; }

private:
    QPointer<NxSNMPRequest2Controls> m_binding;
    std::vector<int> m_marked;
};
