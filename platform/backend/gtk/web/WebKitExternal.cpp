/*
 * Gives pages whose address starts with a set scope a window.external object whose method calls
 * reach a C++ handler and come back as promises. A page-world script turns any property of
 * window.external into a function that encodes its arguments as JSON and dispatches a DOM event. A
 * relay script in an isolated world hears that event, posts the call to the script message handler
 * and dispatches the answer back as another event, which settles the page's promise by call id.
 * OnMessage decodes the message, runs the handler and answers. SetScope rebuilds both scripts
 * whenever the scope changes.
 */
#include "platform/backend/gtk/web/WebKitExternal.h"

#include "platform/base/Strings.h"

#include <cmath>

namespace qx::web {
namespace {

// The relay runs in this world and the message handler is registered for it alone, so a page's own
// scripts cannot post to the handler directly.
constexpr char kWorld[] = "qxbrowser-external";
// The handler name ties together the signal detail, the registration, and the relay's
// window.webkit.messageHandlers.qxExternal.
constexpr char kHandler[] = "qxExternal";
// More arguments than any method of an external object takes are refused outright.
constexpr int kMaxArguments = 16;

// The page's side: window.external, whose methods send their call as an event to the relay and
// settle their promise when the answer comes back the same way.
constexpr char kPageScript[] = R"JS((function () {
  'use strict';
  var pending = new Map();
  var next = 0;
  document.addEventListener('qxbrowser-external-reply', function (event) {
    var reply;
    try { reply = JSON.parse(event.detail); } catch (e) { return; }
    var call = reply && pending.get(reply.id);
    if (!call) return;
    pending.delete(reply.id);
    if (reply.ok) call.resolve(reply.value); else call.reject(new Error(reply.error));
  });
  function encode(value) {
    switch (typeof value) {
      case 'undefined': return {t: 'u'};
      case 'boolean': return {t: 'b', v: value};
      case 'number': return {t: 'n', v: value};
      case 'string': return {t: 's', v: value};
      default: return value === null ? {t: 'z'} : {t: 'o'};
    }
  }
  function call(method, args) {
    return new Promise(function (resolve, reject) {
      var id = ++next;
      pending.set(id, {resolve: resolve, reject: reject});
      var detail = JSON.stringify({id: id, method: method, args: Array.prototype.map.call(args, encode)});
      document.dispatchEvent(new CustomEvent('qxbrowser-external-call', {detail: detail}));
    });
  }
  var external = new Proxy(Object.create(null), {
    get: function (target, name) {
      // Not a thenable, so that awaiting the object itself does not call the host.
      if (typeof name !== 'string' || name === 'then') return undefined;
      return function () { return call(name, arguments); };
    }
  });
  Object.defineProperty(window, 'external', {value: external, enumerable: false, configurable: false, writable: false});
})();)JS";

// The relay, in its own world: the only script that can reach the message handler.
constexpr char kRelayScript[] = R"JS((function () {
  'use strict';
  var handler = window.webkit.messageHandlers.qxExternal;
  document.addEventListener('qxbrowser-external-call', function (event) {
    var call;
    try { call = JSON.parse(event.detail); } catch (e) { return; }
    if (!call || typeof call.id !== 'number' || typeof call.method !== 'string' || !Array.isArray(call.args)) return;
    function answer(reply) {
      reply.id = call.id;
      document.dispatchEvent(new CustomEvent('qxbrowser-external-reply', {detail: JSON.stringify(reply)}));
    }
    handler.postMessage({method: call.method, args: call.args}).then(
      function (value) { answer({ok: true, value: value}); },
      function (error) { answer({ok: false, error: String(error && error.message || error)}); });
  });
})();)JS";

// A missing property and a non-string property both set *found to false and return "", so callers
// must check found rather than emptiness; the property's reference is released before returning.
std::string StringProperty(JSCValue* object, const char* name, bool* found) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::string text;
    *found = value && jsc_value_is_string(value);
    if (*found) {
        gchar* raw = jsc_value_to_string(value);
        text = raw ? raw : "";
        g_free(raw);
    }
    if (value) g_object_unref(value);
    return text;
}

// Decodes one {t, v} pair made by the page script's encode. Tags u, z and o need no v. Tags b, n
// and s need a v of the matching type, or the result is nullopt, which makes ParseCall refuse the
// whole call; for example {t:'b', v:1} fails. Objects arrive as the tag only, so their contents
// are lost.
std::optional<ScriptValue> ParseArgument(JSCValue* encoded) {
    if (!encoded || !jsc_value_is_object(encoded)) return std::nullopt;
    bool found = false;
    const std::string type = StringProperty(encoded, "t", &found);
    if (!found) return std::nullopt;
    if (type == "u") return ScriptValue();
    if (type == "z") return ScriptValue::Null();
    if (type == "o") return ScriptValue::Object();
    JSCValue* value = jsc_value_object_get_property(encoded, "v");
    std::optional<ScriptValue> result;
    if (type == "b" && jsc_value_is_boolean(value)) {
        result = ScriptValue::Boolean(jsc_value_to_boolean(value));
    } else if (type == "n" && jsc_value_is_number(value)) {
        result = ScriptValue::Number(jsc_value_to_double(value));
    } else if (type == "n" && jsc_value_is_null(value)) {
        result = ScriptValue::Number(std::nan(""));  // JSON writes NaN and the infinities as null
    } else if (type == "s" && jsc_value_is_string(value)) {
        gchar* raw = jsc_value_to_string(value);
        result = ScriptValue::String(Utf8ToWide(raw ? raw : ""));
        g_free(raw);
    }
    if (value) g_object_unref(value);
    return result;
}

// The method and arguments of a message; nullopt for anything not shaped as the relay sends.
std::optional<std::pair<std::u16string, std::vector<ScriptValue>>> ParseCall(JSCValue* message) {
    if (!message || !jsc_value_is_object(message)) return std::nullopt;
    bool found = false;
    const std::string method = StringProperty(message, "method", &found);
    // An empty method name is refused like a missing one.
    if (!found || method.empty()) return std::nullopt;
    JSCValue* args = jsc_value_object_get_property(message, "args");
    std::optional<std::pair<std::u16string, std::vector<ScriptValue>>> call;
    if (args && jsc_value_is_array(args)) {
        JSCValue* lengthValue = jsc_value_object_get_property(args, "length");
        // A missing or non-number length becomes -1 and fails the range check below, leaving call
        // empty; 17 arguments also fail, so an oversized call is refused, not truncated.
        const int length = lengthValue && jsc_value_is_number(lengthValue) ? jsc_value_to_int32(lengthValue) : -1;
        if (lengthValue) g_object_unref(lengthValue);
        if (length >= 0 && length <= kMaxArguments) {
            call.emplace(Utf8ToWide(method), std::vector<ScriptValue>());
            // call.reset() on the first undecodable argument ends the loop, so one bad argument
            // drops the whole call.
            for (int i = 0; i < length && call; ++i) {
                JSCValue* encoded = jsc_value_object_get_property_at_index(args, static_cast<guint>(i));
                const std::optional<ScriptValue> value = ParseArgument(encoded);
                if (encoded) g_object_unref(encoded);
                if (value) call->second.push_back(*value); else call.reset();
            }
        }
    }
    if (args) g_object_unref(args);
    return call;
}

// Undefined and Object both become undefined, since an object's contents are never carried across.
JSCValue* ToJsc(JSCContext* context, const ScriptValue& value) {
    switch (value.kind) {
    case ScriptValue::Kind::Null: return jsc_value_new_null(context);
    case ScriptValue::Kind::Boolean: return jsc_value_new_boolean(context, value.boolean);
    case ScriptValue::Kind::Number: return jsc_value_new_number(context, value.number);
    case ScriptValue::Kind::String: return jsc_value_new_string(context, WideToUtf8(value.text).c_str());
    case ScriptValue::Kind::Undefined:
    case ScriptValue::Kind::Object: break;
    }
    return jsc_value_new_undefined(context);
}

// A nullopt result comes from a malformed message or from a handler that gave no result, and it
// rejects the page's promise with a fixed message. A result carrying an error rejects it with that
// text, and any other result resolves it with the converted value.
void Answer(WebKitScriptMessageReply* reply, JSCContext* context, const std::optional<ScriptCallResult>& result) {
    if (!result) {
        webkit_script_message_reply_return_error_message(reply, "window.external is not available to this page");
    } else if (result->error) {
        webkit_script_message_reply_return_error_message(reply, WideToUtf8(*result->error).c_str());
    } else {
        JSCValue* value = ToJsc(context, result->value);
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
    }
}

}  // namespace

WebKitExternal::WebKitExternal(CallHandler handler, WebKitUserContentManager* manager)
    : m_handler(std::move(handler)) {
    // The reference taken here keeps the manager alive for this object's lifetime; the destructor
    // drops it.
    m_pManager = WEBKIT_USER_CONTENT_MANAGER(g_object_ref(manager));
    // The detailed signal name limits delivery to messages sent to kHandler.
    g_signal_connect(m_pManager, (std::string("script-message-with-reply-received::") + kHandler).c_str(),
                     G_CALLBACK(OnMessage), this);
    webkit_user_content_manager_register_script_message_handler_with_reply(m_pManager, kHandler, kWorld);
}

WebKitExternal::~WebKitExternal() {
    // Disconnecting first means no later message can reach this object once it is gone.
    g_signal_handlers_disconnect_by_data(m_pManager, this);
    webkit_user_content_manager_remove_all_scripts(m_pManager);
    g_object_unref(m_pManager);
}

void WebKitExternal::SetScope(std::u16string_view scope) {
    // Setting the same scope again does nothing; any change removes the old scripts before
    // anything else.
    if (scope == m_strScope) return;
    m_strScope = scope;
    webkit_user_content_manager_remove_all_scripts(m_pManager);
    // With an empty scope no scripts remain, so pages keep the window.external they would have
    // without this class.
    if (m_strScope.empty()) return;
    // The trailing "*" makes the pattern a prefix match, so every address beginning with the scope
    // gets both scripts.
    const std::string pattern = WideToUtf8(m_strScope) + "*";
    const char* const allow[] = {pattern.c_str(), nullptr};
    WebKitUserScript* page = webkit_user_script_new(kPageScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    // Both scripts go into the top frame only and run at document start, before the page's own
    // scripts.
    WebKitUserScript* relay = webkit_user_script_new_for_world(kRelayScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kWorld,
                                                               allow, nullptr);
    webkit_user_content_manager_add_script(m_pManager, relay);
    webkit_user_content_manager_add_script(m_pManager, page);
    // The manager has taken its own references, so ours are released here.
    webkit_user_script_unref(relay);
    webkit_user_script_unref(page);
}

gboolean WebKitExternal::OnMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                   gpointer self) {
    auto* external = static_cast<WebKitExternal*>(self);
    // The context and reply are referenced before the handler runs, because the handler may
    // destroy this object and the answer must still be sent afterwards.
    JSCContext* context = jsc_value_get_context(message);
    g_object_ref(context);
    webkit_script_message_reply_ref(reply);
    std::optional<ScriptCallResult> result;
    // A message not shaped as the relay sends skips the handler and gets the "not available"
    // rejection.
    if (const auto call = ParseCall(message)) {
        // The handler may end the engine, and this object with it (a message box, a closed tab
        // behind it), so it runs from a copy and nothing of this object is touched afterwards.
        const CallHandler handler = external->m_handler;
        result = handler(call->first, call->second);
    }
    Answer(reply, context, result);
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
    // TRUE tells WebKit the message was handled here and has already been answered.
    return TRUE;
}

}  // namespace qx::web
