// Which address-box texts are opened and which are searched for.

#include <gtest/gtest.h>

#include "mainframe/TypedAddress.h"
#include "platform/base/Strings.h"

namespace {

// One typed text and whether IsTypedAddress should open it (true) or search for it (false).
struct TypedCase {
    std::u16string text;
    bool address;
};

class TypedAddressTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedAddressTest, OpenedOrSearched) {
    EXPECT_EQ(IsTypedAddress(GetParam().text), GetParam().address) << qx::WideToUtf8(GetParam().text);
}

// Surrounding spaces are ignored, and empty or blank text counts as an address. An inner space
// makes even a URL-shaped text a search, but not in a path starting with / or ~. A tab or text in
// other scripts is also searched, and host names ignore case.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedAddressTest,
    ::testing::Values(TypedCase{u"example.com", true}, TypedCase{u"https://example.com/a b", false},
                      TypedCase{u"http://127.0.0.1:8080/", true}, TypedCase{u"localhost", true},
                      TypedCase{u"LocalHost", true}, TypedCase{u"localhost:3000", true},
                      TypedCase{u"about:blank", true}, TypedCase{u"intranet/wiki", true},
                      TypedCase{u"/home/me/My Page.html", true}, TypedCase{u"~/page.html", true},
                      TypedCase{u"  example.com  ", true}, TypedCase{u"", true}, TypedCase{u"   ", true},
                      TypedCase{u"weather", false}, TypedCase{u"two words", false},
                      TypedCase{u"C# & C++", false}, TypedCase{u"what is example.com", false},
                      TypedCase{u"栎木", false}, TypedCase{u"栎木。网络", false},
                      TypedCase{u"tab\there.com", false}));

}  // namespace
