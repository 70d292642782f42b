#pragma once

#include <string_view>

// A catalogue of texts is an aggregate of UTF-8 views, one constant per language. The texts that
// views read are named once, in a list macro `LIST(X)` that calls X(member) for each; the
// catalogue declares them with MORVEK_CATALOGUE_TEXT and a text provider turns the same list into
// its properties (MORVEK_TEXT_PROPERTY), so no list of members is written twice.
#define MORVEK_CATALOGUE_TEXT(member) std::string_view member;
