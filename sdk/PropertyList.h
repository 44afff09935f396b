// The host's property list, on which a plug-in builds its settings page, and
// the controller through which the host lets the plug-in fill and watch it.
// Both sides call on the thread that shows the page, one call at a time; a
// callback may call the plug-in again.
#pragma once

#include "sdk/Enumerator.h"
#include "sdk/RefCounted.h"
#include "sdk/Types.h"

namespace Plugin {

// One choice of a combo property.
class IComboItem : public IRefCounted {
public:
    // The id GetValue reports when this choice is made.
    virtual int GetId() = 0;
    // A new BSTR; the receiver frees it.
    virtual BSTR GetText() = 0;

protected:
    ~IComboItem() = default;
};

// Lent to the controller's Initialize; the plug-in keeps it for the open page.
class IPropertyList {
public:
    // The page's title; the text is the plug-in's, valid only during the call.
    virtual bool SetCaption(const wchar_t* caption) = 0;
    virtual void Reserved2() {}
    // A property of choices, current chosen; label is valid only during the
    // call, and so are the choices: to keep an item the host takes a
    // reference on it.
    virtual bool AddComboProperty(int id, bool flag, const wchar_t* label,
                                  IEnumerator<IComboItem*>* choices, int current) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    // Writes the property's current value (the chosen item's id) to *value.
    virtual bool GetValue(int id, int* value) = 0;

protected:
    ~IPropertyList() = default;
};

// Not reference counted: it lives as long as the plug-in object behind it.
class IPropertyListViewController {
public:
    // The page opens: the plug-in fills list, which it keeps, without a
    // reference, until OnClose.
    virtual void Initialize(IPropertyList* list) = 0;
    // Whether the page may close with its choices kept, or dropped.
    virtual bool CanAccept() = 0;
    virtual bool CanCancel() = 0;
    // The user changed propertyId: the plug-in reads it from the kept list.
    virtual void OnValueChanged(int propertyId) = 0;
    // The page closes; the list Initialize was given is no longer used.
    virtual void OnClose(bool accepted) = 0;

protected:
    ~IPropertyListViewController() = default;
};

} // namespace Plugin
