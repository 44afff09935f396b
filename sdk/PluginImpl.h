// The frame of a plug-in object: an interlocked count on the interface chain
// I, and the settings page's controller as the second base.
#pragma once

#include "sdk/Plugin.h"
#include "sdk/RefCounted.h"

namespace Plugin {

template <class I>
class CPluginImpl : public CRefCountedImpl<I, 1>, public IPropertyListViewController {
public:
    IRefCounted* GetInterface(int id) override
    {
        if (id < 0 || id > 2)
            return nullptr;
        this->AddRef();
        return this;
    }

    IPropertyListViewController* GetPropertyListViewController() override { return this; }
};

} // namespace Plugin
