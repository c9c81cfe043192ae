#pragma once
// window.external for the pages of one WebKit engine, through the engine's own user content
// manager. Two user scripts go into top-level frames whose address lies under the scope, and
// only those:
//  - in the page's own world, window.external: any method name, called with plain values,
//    answers a promise; the call travels as a DOM event on the page's document;
//  - in a script world of its own, the relay: it takes those events and posts them to the
//    message handler, which is registered in that world alone, so no page script (nor a frame
//    of another origin, which cannot reach the top document at all) can post to it.
// Every message is checked once more on this side by the engine's handler against the address
// of the document the view shows, before anything is called.

#include "platform/webcontrol/ScriptValue.h"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::web {

class WebKitExternal {
public:
    // Runs one call from a page's script; nullopt refuses it (the script sees an error).
    using CallHandler = std::function<std::optional<ScriptCallResult>(const std::u16string& method,
                                                                      const std::vector<ScriptValue>& args)>;

    // Works through manager, the content manager of the views it serves (a reference is taken).
    WebKitExternal(CallHandler handler, WebKitUserContentManager* manager);
    ~WebKitExternal();
    WebKitExternal(const WebKitExternal&) = delete;
    WebKitExternal& operator=(const WebKitExternal&) = delete;

    // The manager every view of the engine must be made with.
    WebKitUserContentManager* ContentManager() const { return m_pManager; }
    // Offers window.external to top-level documents under scope from their next load on; an
    // empty scope offers it to none.
    void SetScope(std::u16string_view scope);
    const std::u16string& Scope() const { return m_strScope; }

private:
    static gboolean OnMessage(WebKitUserContentManager* manager, JSCValue* message, WebKitScriptMessageReply* reply,
                              gpointer self);

    CallHandler m_handler;
    WebKitUserContentManager* m_pManager = nullptr;  // one reference held
    std::u16string m_strScope;
};

}  // namespace qx::web
