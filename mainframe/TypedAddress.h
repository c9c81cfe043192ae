#pragma once
// What the user typed into the address box: an address to open, or words to search for.

#include <string_view>

// True for text the address box opens: a path ("/home/me/a page.html"), anything with a scheme,
// a dot, a colon or a slash ("example.com", "localhost:8080", "about:blank"), "localhost", and the
// empty text. Text with a blank, or a single word without any of those, is searched for.
bool IsTypedAddress(std::u16string_view text);
