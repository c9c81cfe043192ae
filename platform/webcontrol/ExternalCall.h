#pragma once
// A call from page script to the host's external object, made the way script engines call an
// automation object: the method's DISPID by name, then Invoke as a method that may also be read
// as a property, with the script's arguments (last argument first).

#include "platform/ole/Ole.h"
#include "platform/webcontrol/ScriptValue.h"

#include <string_view>
#include <vector>

namespace qx::web {

// Never throws: an unknown method, a failed call or an exception inside it comes back as an
// error the page can show.
ScriptCallResult CallExternalObject(IDispatch* object, std::u16string_view method, const std::vector<ScriptValue>& args);

}  // namespace qx::web
